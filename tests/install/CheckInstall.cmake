# Installs the build into PREFIX and checks what landed there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(expected
  bin/zolvex bin/zolvex-engine
  share/zolvex/Start.wav share/zolvex/Move.wav share/zolvex/Copy.wav share/zolvex/eat.wav
  share/zolvex/PlayerWin.wav share/zolvex/video.AVI
  share/applications/org.example.Zolvex.desktop
  share/metainfo/org.example.Zolvex.metainfo.xml
  share/mime/packages/org.example.Zolvex.xml
  share/icons/hicolor/16x16/apps/org.example.Zolvex.png
  share/icons/hicolor/48x48/apps/org.example.Zolvex.png
  share/icons/hicolor/256x256/apps/org.example.Zolvex.png
  share/icons/hicolor/scalable/apps/org.example.Zolvex.svg
  share/man/man6/zolvex.6.gz share/man/man6/zolvex-engine.6.gz
  share/doc/zolvex/README.md share/doc/zolvex/docs/engine-tool.md share/doc/zolvex/docs/screenshot.png
)
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()
# /usr/games is for the Debian package only.
if(EXISTS ${PREFIX}/games)
  message(FATAL_ERROR "a prefix install wrote games/")
endif()
