# Included from tests/CMakeLists.txt in a Windows build. The Qt Test programs above run under
# Wine (CMAKE_CROSSCOMPILING_EMULATOR); here the installer is made and walked through as a
# Windows user meets it, on an X server with a window manager.
# What Windows reads of chirovel.exe before it starts it: its application manifest.
add_test(NAME windows_manifest
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/manifest.py ${CMAKE_RC_COMPILER}
                 $<TARGET_FILE:chirovel>)

add_test(NAME windows_installer
         COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/make-installer.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_VERSION})
set_tests_properties(windows_installer PROPERTIES FIXTURES_SETUP installer TIMEOUT ${CHIROVEL_HANG_SECONDS})

if(XVFB AND XDOTOOL AND XCLIP AND XPROP AND OPENBOX)
  add_test(NAME e2e_wine_walk_openbox
           COMMAND ${e2e}/with-xvfb.sh ${e2e}/with-openbox.sh ${e2e}/wine-walk.sh
                   ${PROJECT_BINARY_DIR}/chirovel-${PROJECT_VERSION}-setup.exe)
  set_tests_properties(e2e_wine_walk_openbox PROPERTIES
    FIXTURES_REQUIRED installer ENVIRONMENT "LANGUAGE=en;${caption}" TIMEOUT ${CHIROVEL_HANG_SECONDS} RUN_SERIAL TRUE)
else()
  message(WARNING "Xvfb, xdotool, xclip, xprop or openbox missing: the walk under Wine is not run")
endif()

set_tests_properties(windows_installer windows_manifest PROPERTIES LABELS windows)
if(TEST e2e_wine_walk_openbox)
  set_tests_properties(e2e_wine_walk_openbox PROPERTIES LABELS windows)
endif()
