# Lays out a game folder beside a built program: Media/ and the readme files.
# Files the game writes while it is played (the player file, records,
# replays and maps) are copied only when missing or older than the shipped
# ones, so rebuilding keeps a player's progress, records and edited maps but
# still brings newly made data; everything else is kept up to date. With FULLSCREEN=1 the configuration asks for a full screen.
# Called with -DSOURCE=<repository> -DTARGET=<folder> [-DFULLSCREEN=1].
file(GLOB media RELATIVE ${SOURCE}/Media ${SOURCE}/Media/*)
file(MAKE_DIRECTORY ${TARGET}/Media)
foreach(name ${media})
  set(to ${TARGET}/Media/${name})
  if(name MATCHES "^Zolp-gioc\\.|-(punti|memo|mappe)\\." AND EXISTS ${to} AND ${to} IS_NEWER_THAN ${SOURCE}/Media/${name})
    continue()
  endif()
  if(FULLSCREEN AND name STREQUAL "Zolp-dat1.txt")
    file(READ ${SOURCE}/Media/${name} config)
    string(REGEX REPLACE "=SETTA SCRN 00[^\r\n]*" "=SETTA SCRN 01 full screen" config "${config}")
    file(WRITE ${to} "${config}")
  else()
    file(COPY_FILE ${SOURCE}/Media/${name} ${to} ONLY_IF_DIFFERENT)
  endif()
endforeach()
foreach(name Read_Me.txt Leggimi.txt)
  file(COPY_FILE ${SOURCE}/${name} ${TARGET}/${name} ONLY_IF_DIFFERENT)
endforeach()
