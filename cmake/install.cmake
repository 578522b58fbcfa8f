# The game finds its assets beside itself, so both go in one folder, with a link to it in "bin".
set(game_dir lib/eighteen-gates)
install(TARGETS eighteen-gates DESTINATION ${game_dir})
install(DIRECTORY ${ASSET_DIR} DESTINATION ${game_dir})
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${game_dir}/eighteen-gates \"\${bin}/eighteen-gates\" SYMBOLIC)")
