# The build's copy step (cmake/game_folder.cmake) on scratch folders: what a
# rebuild does to files that the player, an author or the shipped data
# changed. Run with -DSCRIPT=<the copy step> -DSCRATCH=<a scratch folder, emptied first>.
#
# Each case starts from a scratch repository and runs its steps:
#   build        the copy step, into the scratch game folder
#   older        the game folder as an older build left it: every shipped file
#                as laid out, and no record of what was written
#   older-lf     the same, but the case's file has LF line ends, as an older
#                build wrote the handheld's configuration
#   user-edit    the player or an author changes the case's file in the folder
#   user-remove  ... removes it
#   user-take    ... takes the newly shipped one, moving <file>.new over it
#   ship-edit    the shipped file changes (and so is newer)
#   ship-touch   the shipped file only gets newer, as a pull or checkout does
# then checks, after the last build, whose file lies in the folder (the
# user's or the shipped one), whether <file>.new holds the shipped one, and
# whether that build printed the one line naming both. A further build must
# then print nothing and change nothing.
cmake_minimum_required(VERSION 3.25)

set(records Media/Zolp-sch1-punti.txt)
set(player Media/Zolp-gioc.txt)
set(config Media/Zolp-dat1.txt)
set(picture Media/Zolp-pez1.bmp)
set(readme Read_Me.txt)

# A "none" in the table: no such file.
set(none none)

# what | file | full screen | steps | file in the folder | <file>.new | line printed
set(cases
  "records the player set, newer records shipped|${records}|0|build,user-edit,ship-edit,build|user|shipped|1"
  "progress the player made, a newer player file shipped|${player}|0|build,user-edit,ship-edit,build|user|shipped|1"
  "configuration an author set, another shipped|${config}|0|build,user-edit,ship-edit,build|user|shipped|1"
  "handheld configuration an author set, another shipped|${config}|1|build,user-edit,ship-edit,build|user|shipped|1"
  "readme changed, another shipped|${readme}|0|build,user-edit,ship-edit,build|user|shipped|1"
  "configuration an author set, a plain rebuild|${config}|0|build,user-edit,build|user|none|0"
  "records the player set, the shipped ones touched|${records}|0|build,user-edit,ship-touch,build|user|none|0"
  "player file the player changed, the shipped one touched|${player}|0|build,user-edit,ship-touch,build|user|none|0"
  "records the player set, shipped twice since|${records}|0|build,user-edit,ship-edit,build,ship-edit,build|user|shipped|1"
  "unchanged records, newer ones shipped|${records}|0|build,ship-edit,build|shipped|none|0"
  "unchanged picture, another shipped|${picture}|0|build,ship-edit,build|shipped|none|0"
  "unchanged handheld configuration, another shipped|${config}|1|build,ship-edit,build|shipped|none|0"
  "records the player replaced by the shipped ones, newer ones shipped|${records}|0|build,user-edit,ship-edit,build,user-take,ship-edit,build|shipped|none|0"
  "player file removed|${player}|0|build,user-remove,build|shipped|none|0"
  "new game folder|${player}|0|build|shipped|none|0"
  "new handheld game folder|${config}|1|build|shipped|none|0"
  "older build's folder, records the player set|${records}|0|older,user-edit,build|user|shipped|1"
  "older build's folder, unchanged records, newer ones shipped later|${records}|0|older,build,ship-edit,build|shipped|none|0"
  "older build's handheld folder, its configuration with LF line ends|${config}|1|older-lf,build|shipped|none|0"
  "older build's folder, a picture that differs only in CR bytes|${picture}|0|older-lf,build|user|shipped|1"
)

# The text of a shipped file as the copy step lays it out.
function(laid_out text fullscreen name out)
  if(fullscreen AND name STREQUAL "${config}")
    string(REPLACE "=SETTA SCRN 00 window" "=SETTA SCRN 01 full screen" text "${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Fails unless the file at `path` holds `text` byte for byte, or is missing
# where `text` is "none". The files are compared by their hashes: file(READ)
# would drop the CR of their line ends.
function(expect what path text)
  if(text STREQUAL "none")
    if(EXISTS ${path})
      message(SEND_ERROR "${what}: there should be no ${path}")
    endif()
    return()
  endif()
  set(hash "")
  if(EXISTS ${path})
    file(SHA256 ${path} hash)
  endif()
  string(SHA256 expected "${text}")
  if(NOT hash STREQUAL expected)
    message(SEND_ERROR "${what}: ${path} should hold:\n${text}")
  endif()
endfunction()

# Every file of the folder with its hash, hidden ones too.
function(snapshot folder out)
  file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
  set(listing "")
  foreach(file IN LISTS files)
    file(SHA256 ${folder}/${file} hash)
    string(APPEND listing "${file} ${hash}\n")
  endforeach()
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

function(copy_step source target fullscreen out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DTARGET=${target} -DFULLSCREEN=${fullscreen} -P ${SCRIPT}
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "the copy step failed (${status}): ${said}")
  endif()
  set(${out} "${said}" PARENT_SCOPE)
endfunction()

# The shipped files of a scratch repository, with their line ends.
set(shipped_files ${records} ${player} ${config} ${picture} Read_Me.txt Leggimi.txt)
set(shipped_${records} "00 0031 VIM 0412 VIM 0105 VIM \r\n")
set(shipped_${player} "PL1\r\nA\r\nA\r\n")
set(shipped_${config} "=SETTA TEST 01\r\n=SETTA SCRN 00 window\r\n=FINE!\r\n")
set(shipped_${picture} "BM a picture\r\n")
set(shipped_Read_Me.txt "Read me\r\nEOF\r\n")
set(shipped_Leggimi.txt "Leggimi\r\nEOF\r\n")

file(REMOVE_RECURSE ${SCRATCH})
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 what)
  list(GET fields 1 name)
  list(GET fields 2 fullscreen)
  list(GET fields 3 steps)
  list(GET fields 4 expected_file)
  list(GET fields 5 expected_new)
  list(GET fields 6 expected_line)
  string(REPLACE "," ";" steps "${steps}")

  math(EXPR index "${index} + 1")
  set(source ${SCRATCH}/${index}/source)
  set(target ${SCRATCH}/${index}/target)
  foreach(file IN LISTS shipped_files)
    file(WRITE ${source}/${file} "${shipped_${file}}")
  endforeach()
  set(shipped "${shipped_${name}}")

  set(said "")
  foreach(step IN LISTS steps)
    if(step STREQUAL "build")
      copy_step(${source} ${target} ${fullscreen} said)
    elseif(step MATCHES "^older")
      foreach(file IN LISTS shipped_files)
        laid_out("${shipped_${file}}" ${fullscreen} ${file} text)
        if(step STREQUAL "older-lf" AND file STREQUAL name)
          string(REPLACE "\r\n" "\n" text "${text}")
          set(user "${text}")
        endif()
        file(WRITE ${target}/${file} "${text}")
      endforeach()
    elseif(step STREQUAL "user-edit")
      laid_out("${shipped}" ${fullscreen} ${name} user)
      string(APPEND user "changed in the game folder\r\n")
      file(WRITE ${target}/${name} "${user}")
    elseif(step STREQUAL "user-remove")
      file(REMOVE ${target}/${name})
    elseif(step STREQUAL "user-take")
      if(EXISTS ${target}/${name}.new)
        file(RENAME ${target}/${name}.new ${target}/${name})
      else()
        message(SEND_ERROR "${what}: no ${name}.new to take")
      endif()
    elseif(step MATCHES "^ship-")
      if(step STREQUAL "ship-edit")
        string(APPEND shipped "shipped change\r\n")
        file(WRITE ${source}/${name} "${shipped}")
      endif()
      # Newer than the game folder's copy, beyond the file system's grain.
      while(EXISTS ${target}/${name} AND ${target}/${name} IS_NEWER_THAN ${source}/${name})
        file(TOUCH ${source}/${name})
      endwhile()
    else()
      message(FATAL_ERROR "${what}: no step ${step}")
    endif()
  endforeach()

  laid_out("${shipped}" ${fullscreen} ${name} shipped)
  set(to ${target}/${name})
  expect("${what}" ${to} "${${expected_file}}")
  expect("${what}" ${to}.new "${${expected_new}}")
  string(REPLACE "${to}.new" "" said_but_new "${said}")
  string(FIND "${said}" "${to}.new" names_new)
  string(FIND "${said_but_new}" "${to}" names_kept)
  if(expected_line AND NOT (said MATCHES "^[^\n]*\n$" AND names_new GREATER -1 AND names_kept GREATER -1))
    message(SEND_ERROR "${what}: the build did not say in one line that it kept ${to} and wrote ${to}.new: ${said}")
  elseif(NOT expected_line AND NOT said STREQUAL "")
    message(SEND_ERROR "${what}: the build said: ${said}")
  endif()

  snapshot(${target} before)
  copy_step(${source} ${target} ${fullscreen} said)
  snapshot(${target} after)
  if(NOT said STREQUAL "" OR NOT after STREQUAL before)
    message(SEND_ERROR "${what}: a second rebuild said \"${said}\" and left\n${after}where there was\n${before}")
  endif()
endforeach()
