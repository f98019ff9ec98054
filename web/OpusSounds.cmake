# cmake -DFROM=dir -DTO=dir -P OpusSounds.cmake: the browser's sounds, made from the desktop
# build's WAV files: each FROM/name.wav becomes TO/name.opus (Ogg Opus at 24 kbit/s in frames of
# 40 ms, which every browser's Web Audio decodes), a tenth of the size. A sound already made from the same WAV file
# is kept; one whose WAV file is gone is removed.
cmake_minimum_required(VERSION 3.20)
find_program(OPUSENC opusenc REQUIRED)
file(MAKE_DIRECTORY ${TO})
file(GLOB waves RELATIVE ${FROM} ${FROM}/*.wav)
set(made "")
foreach(wave ${waves})
  string(REGEX REPLACE "\\.wav$" ".opus" opus ${wave})
  list(APPEND made ${opus})
  if(EXISTS ${TO}/${opus} AND NOT ${FROM}/${wave} IS_NEWER_THAN ${TO}/${opus})
    continue()
  endif()
  # A fixed stream serial number and no comments from the WAV file, so that the same WAV file
  # gives the same bytes (and the offline copy's version changes only when a sound does).
  execute_process(COMMAND ${OPUSENC} --quiet --bitrate 24 --framesize 40 --serial 1 --discard-comments
                          ${FROM}/${wave} ${TO}/${opus}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "opusenc could not encode ${FROM}/${wave}")
  endif()
endforeach()
file(GLOB present RELATIVE ${TO} ${TO}/*)
foreach(old ${present})
  if(NOT old IN_LIST made)
    file(REMOVE ${TO}/${old})
  endif()
endforeach()
