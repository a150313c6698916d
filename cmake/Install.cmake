# Where `cmake --install` puts the game, laid out as Debian lays out games:
#   <prefix>/games/larkmoor           the program, with the engines beside it
#   <prefix>/share/games/larkmoor/    the assets: Assets/ and the generated build/Assets in one folder
# The program finds its assets as ../share/games/larkmoor from itself (Engine/Resources/AssetFolders.h);
# Packaging/CMakeLists.txt installs the assets, the menu entry, icons, metainfo and man page.
set(LARKMOOR_INSTALL_PROGRAMS games)
set(LARKMOOR_INSTALL_ASSETS share/games/larkmoor)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# larkmoor_install_program(target name): installs a program for players as <prefix>/games/<name>,
# stripped as Debian strips programs by `cmake --install --strip` and in packages.
function(larkmoor_install_program target name)
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${LARKMOOR_INSTALL_PROGRAMS} RENAME ${name})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LARKMOOR_INSTALL_PROGRAMS}/${name}\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
endfunction()
