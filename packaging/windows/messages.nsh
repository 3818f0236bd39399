; The installer's and the uninstaller's own texts, in the languages the installer speaks (UTF-8
; with a byte-order mark, so that makensis reads it as such).

; While Chirovel runs, its files can be neither replaced nor removed. Windows names the buttons
; (Retry, Cancel) in its own language.
LangString CHIROVEL_RUNNING ${LANG_ENGLISH} "Chirovel is running. Close Chirovel, then choose Retry to go on, or Cancel to stop without changing anything."
LangString CHIROVEL_RUNNING ${LANG_SPANISH} "Chirovel se está ejecutando. Cierre Chirovel y elija Reintentar para continuar, o Cancelar para salir sin cambiar nada."
LangString CHIROVEL_RUNNING ${LANG_GERMAN} "Chirovel wird ausgeführt. Schließen Sie Chirovel und wählen Sie dann „Wiederholen“, um fortzufahren, oder „Abbrechen“, um ohne Änderungen aufzuhören."
LangString CHIROVEL_RUNNING ${LANG_HINDI} "Chirovel चल रहा है। Chirovel बंद करें, फिर आगे बढ़ने के लिए पुनः प्रयास करें चुनें, या कुछ भी बदले बिना रुकने के लिए रद्द करें चुनें।"
