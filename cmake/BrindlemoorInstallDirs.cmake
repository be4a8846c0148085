# Where an installation puts the game under its prefix, as the file-system standard
# keeps games: the game's program in games/ (/usr/games, /usr/local/games: both on
# Debian's default PATH) and its read-only data in share/games/<the program's name>.
# Tools that are no game (qbrun) go to bin/, the desktop's files to share/ as usual.
include(GNUInstallDirs)
set(BRINDLEMOOR_INSTALL_GAMESDIR games)
set(BRINDLEMOOR_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games)
