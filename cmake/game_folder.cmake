# Lays out a game folder beside a built program: Media/ and the readme files.
# A file that differs from what the build last wrote there was changed by the
# player (records, replays, progress, options) or by an author (the
# configuration, maps) and is kept, whatever its kind and its time. When the
# shipped file has changed too, the new one goes beside it as <name>.new, a
# name the game never reads, and one line names both. A file nobody changed
# follows the shipped one; a missing one is copied. What the build last wrote
# is recorded in <folder>/.zolp-game-folder, a "<SHA-256>  <name>" line a
# file (the format of sha256sum); in a folder without a record (laid out by
# an older build) every file that differs from the shipped one counts as
# changed by both. With
# FULLSCREEN=1 the configuration asks for a full screen, and that text is
# what the build writes.
# Called with -DSOURCE=<repository> -DTARGET=<folder> [-DFULLSCREEN=1].
cmake_minimum_required(VERSION 3.25)

set(record ${TARGET}/.zolp-game-folder)
set(old_record "")
if(EXISTS ${record})
  file(READ ${record} old_record)
  file(STRINGS ${record} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+)  (.+)$")
      set(written_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()

# Puts a copy of `from` at `to` whole: written under a name of its own, then
# renamed over `to`.
function(put from to)
  file(COPY_FILE ${from} ${to}.part)
  file(RENAME ${to}.part ${to})
endfunction()

# Lays out `name` (relative to the folder) from the shipped file `from` and
# adds its line to new_record.
function(lay_out from name)
  set(to ${TARGET}/${name})
  set(last "${written_${name}}")
  file(SHA256 ${from} shipped)
  set(present "")
  if(EXISTS ${to})
    file(SHA256 ${to} present)
  endif()
  if(NOT present STREQUAL shipped)
    set(unchanged FALSE)
    if(present STREQUAL "" OR present STREQUAL last)
      set(unchanged TRUE)
    elseif(last STREQUAL "" AND name MATCHES "\\.txt$")
      # No record: an older build wrote the handheld's configuration with LF
      # line ends, so a text that differs from the shipped one in its line
      # ends alone is what a build wrote. file(READ) reads CR LF as LF.
      file(READ ${from} shipped_text)
      file(READ ${to} present_text)
      if(present_text STREQUAL shipped_text)
        set(unchanged TRUE)
      endif()
    endif()
    if(unchanged)
      # Missing, or nobody changed it: it follows the shipped one.
      put(${from} ${to})
    elseif(NOT shipped STREQUAL last)
      # Changed here and in the shipped data. Changed here alone, it is kept
      # without a word.
      put(${from} ${to}.new)
      message(NOTICE "zolp: kept ${to}, changed since the build wrote it; the newly shipped one is ${to}.new")
    endif()
  endif()
  set(new_record "${new_record}${shipped}  ${name}\n" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${TARGET}/Media)
file(GLOB media RELATIVE ${SOURCE} ${SOURCE}/Media/*)
set(new_record "")
foreach(name ${media} Read_Me.txt Leggimi.txt)
  if(FULLSCREEN AND name STREQUAL "Media/Zolp-dat1.txt")
    file(READ ${SOURCE}/${name} config)
    string(REGEX REPLACE "=SETTA SCRN 00[^\r\n]*" "=SETTA SCRN 01 full screen" config "${config}")
    # file(READ) drops the CR of every line end: a configuration shipped
    # with CR LF line ends gets them back.
    file(READ ${SOURCE}/${name} bytes HEX)
    if(bytes MATCHES "^(..)*0d0a")
      string(REPLACE "\n" "\r\n" config "${config}")
    endif()
    set(staged ${record}.config)
    file(WRITE ${staged} "${config}")
    lay_out(${staged} ${name})
    file(REMOVE ${staged})
  else()
    lay_out(${SOURCE}/${name} ${name})
  endif()
endforeach()
if(NOT new_record STREQUAL old_record)
  file(WRITE ${record}.part "${new_record}")
  file(RENAME ${record}.part ${record})
endif()
