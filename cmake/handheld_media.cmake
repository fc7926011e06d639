# Lays out the handheld's game folder: the same Media and readme files as the
# desktop's, but the screen setting switched to full screen.
# Called with -DSOURCE=<repository> -DTARGET=<folder of zolp-handheld>.
file(COPY ${SOURCE}/Media ${SOURCE}/Read_Me.txt ${SOURCE}/Leggimi.txt DESTINATION ${TARGET})
file(READ ${SOURCE}/Media/Zolp-dat1.txt config)
string(REGEX REPLACE "=SETTA SCRN 00[^\r\n]*" "=SETTA SCRN 01 full screen" config "${config}")
file(WRITE ${TARGET}/Media/Zolp-dat1.txt "${config}")
