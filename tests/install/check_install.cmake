# Installs the build into a scratch prefix and checks what a desktop needs: the program, its desktop
# entry naming the installed program and the icon, and the icon in every size of the theme.
# cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
# Installing writes the list of installed files into the build; the list of a real installation
# (used by `make uninstall`) must survive this check.
set(manifest "${BUILD_DIR}/install_manifest.txt")
if(EXISTS "${manifest}")
  file(READ "${manifest}" kept_manifest)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(DEFINED kept_manifest)
  file(WRITE "${manifest}" "${kept_manifest}")
else()
  file(REMOVE "${manifest}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/karvane")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  message(FATAL_ERROR "the program is not installed as ${program}")
endif()
execute_process(COMMAND test -x "${program}" RESULT_VARIABLE not_executable)
if(not_executable)
  message(FATAL_ERROR "${program} cannot be run")
endif()

set(entry "${PREFIX}/share/applications/karvane.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "no desktop entry ${entry}")
endif()
file(STRINGS "${entry}" lines)
foreach(expected "[Desktop Entry]" "Type=Application" "Name=Karvane" "Exec=\"${program}\""
                 "Icon=karvane" "Terminal=false")
  list(FIND lines "${expected}" found)
  if(found LESS 0)
    message(FATAL_ERROR "${entry} lacks the line: ${expected}")
  endif()
endforeach()
if(lines MATCHES "@")
  message(FATAL_ERROR "${entry} holds an unreplaced placeholder")
endif()

foreach(size 32 48 64 128 256)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/karvane.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "no icon ${icon}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
