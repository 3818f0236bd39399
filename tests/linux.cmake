# Included from tests/CMakeLists.txt on Linux only; every test here carries the label
# linux-only.
get_property(chirovel_tests_before DIRECTORY PROPERTY TESTS)

chirovel_add_test(tst_commandline chirovel_shell)
# It runs the built program, and reads the manual page and the desktop entry made for it.
add_dependencies(tst_commandline chirovel chirovel_manual_page)
target_compile_definitions(tst_commandline PRIVATE
  CHIROVEL_PROGRAM="$<TARGET_FILE:chirovel>"
  CHIROVEL_PROJECT_VERSION="${PROJECT_VERSION}"
  CHIROVEL_DESKTOP_ENTRY="${CHIROVEL_APP_ID}"
  CHIROVEL_PACKAGING_DIR="${PROJECT_SOURCE_DIR}/packaging"
  CHIROVEL_MANUAL_PAGE="${PROJECT_BINARY_DIR}/packaging/chirovel.1")
# Some of its starts wait for a window on an X server of their own.
set_tests_properties(tst_commandline PROPERTIES TIMEOUT ${CHIROVEL_HANG_SECONDS})

# Hindi on a desktop without Debian's Noto fonts: the program's own faces draw it.
chirovel_add_test(tst_scriptfaces chirovel_shell)
set_tests_properties(tst_scriptfaces PROPERTIES ENVIRONMENT
  "${headless};FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fonts-without-noto.conf")

# A whole reading with the keyboard, on a real X server with the xcb platform: bare, and
# under Debian's openbox, which maximizes, activates and stacks windows as desktops do.
find_program(DBUS_LAUNCH dbus-launch)
find_program(WESTON weston)
# They drive the program by its English captions, whatever language the desktop running the
# tests speaks (the one in LANGUAGE comes first).
# Each on an X server of its own, on a display number the server picks.
set(xvfb ${e2e}/with-xvfb.sh)
if(XVFB AND XDOTOOL AND XCLIP AND XPROP)
  add_test(NAME e2e_walkthrough COMMAND ${xvfb} ${e2e}/walkthrough.sh $<TARGET_FILE:chirovel>)
  set_tests_properties(e2e_walkthrough PROPERTIES ENVIRONMENT "LANGUAGE=en" TIMEOUT ${CHIROVEL_HANG_SECONDS} RUN_SERIAL TRUE)
  if(OPENBOX)
    add_test(NAME e2e_walkthrough_openbox
             COMMAND ${xvfb} ${e2e}/with-openbox.sh ${e2e}/walkthrough.sh $<TARGET_FILE:chirovel>)
    set_tests_properties(e2e_walkthrough_openbox PROPERTIES ENVIRONMENT "LANGUAGE=en" TIMEOUT ${CHIROVEL_HANG_SECONDS} RUN_SERIAL TRUE)
    # Each translation under the same window manager: up maximized, closed the manager's way.
    add_test(NAME e2e_languages_openbox
             COMMAND ${xvfb} ${e2e}/with-openbox.sh ${e2e}/languages.sh $<TARGET_FILE:chirovel>
                     ${CHIROVEL_LANGUAGES})
    set_tests_properties(e2e_languages_openbox PROPERTIES TIMEOUT ${CHIROVEL_HANG_SECONDS} RUN_SERIAL TRUE)
    # A screen smaller than the windows were drawn for: each fits on it, frame and all.
    add_test(NAME e2e_small_screen_openbox
             COMMAND ${xvfb} ${e2e}/with-openbox.sh ${e2e}/small-screen.sh $<TARGET_FILE:chirovel>)
    set_tests_properties(e2e_small_screen_openbox PROPERTIES
      ENVIRONMENT "LANGUAGE=en;XVFB_SCREEN=640x480" TIMEOUT ${CHIROVEL_HANG_SECONDS} RUN_SERIAL TRUE)
    # A photo of the palm opened and marked with the keyboard on a laptop's screen.
    add_test(NAME e2e_palm_photo_openbox
             COMMAND ${xvfb} ${e2e}/with-openbox.sh ${e2e}/palm-photo.sh $<TARGET_FILE:chirovel>
                     $<TARGET_FILE:palmphotofixture>)
    set_tests_properties(e2e_palm_photo_openbox PROPERTIES
      ENVIRONMENT "LANGUAGE=en;XVFB_SCREEN=1366x768" TIMEOUT ${CHIROVEL_HANG_SECONDS} RUN_SERIAL TRUE)
    # What a screen reader sees, under the same window manager.
    if(DBUS_LAUNCH)
      add_test(NAME e2e_accessibility_openbox
               COMMAND ${xvfb} ${e2e}/with-openbox.sh ${e2e}/with-session-bus.sh
                       ${e2e}/atspi_walk.py $<TARGET_FILE:chirovel>)
      set_tests_properties(e2e_accessibility_openbox PROPERTIES ENVIRONMENT "LANGUAGE=en" TIMEOUT ${CHIROVEL_HANG_SECONDS} RUN_SERIAL TRUE)
    endif()
  else()
    message(WARNING "openbox missing: the walkthrough under a window manager is not run")
  endif()
else()
  message(WARNING "Xvfb, xdotool, xclip or xprop missing: the keyboard walkthrough is not run")
endif()

# Wayland: a headless weston, the program on Qt's wayland platform.
if(WESTON AND DBUS_LAUNCH)
  add_test(NAME e2e_wayland_smoke COMMAND ${e2e}/wayland-smoke.sh $<TARGET_FILE:chirovel>)
  set_tests_properties(e2e_wayland_smoke PROPERTIES ENVIRONMENT "LANGUAGE=en" TIMEOUT ${CHIROVEL_HANG_SECONDS} RUN_SERIAL TRUE)
else()
  message(WARNING "weston or dbus-launch missing: the Wayland smoke run is not run")
endif()

get_property(chirovel_tests_after DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM chirovel_tests_after ${chirovel_tests_before})
set_tests_properties(${chirovel_tests_after} PROPERTIES LABELS linux-only)
foreach(walk IN LISTS chirovel_tests_after)
  if(walk MATCHES "^e2e_")
    set_property(TEST ${walk} APPEND PROPERTY ENVIRONMENT "${caption}")
  endif()
endforeach()
