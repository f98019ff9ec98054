# cmake -DSITE=dir -P SiteFiles.cmake: finishes the assembled site. Draws the app icons the web
# app manifest names from the program's icon, lists each game's pictures (program/pictures.json),
# then writes the offline worker sw.js with the list
# of every file of the site and a version that changes whenever one of them does, so an installed
# Lexova fetches a new site whole and never mixes an old program with new pictures.
find_program(RSVG rsvg-convert REQUIRED)
foreach(size 192 512)
  execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${SITE}/art/icon-${size}.png
                          ${SITE}/art/icon.svg
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "rsvg-convert could not draw the ${size} pixel icon")
  endif()
endforeach()

# Each game's pictures, by folder, for the page to load when the game is opened.
set(pictures "{")
foreach(folder program/pics program/trk/pics)
  file(GLOB names RELATIVE ${SITE}/${folder} ${SITE}/${folder}/*)
  list(SORT names)
  list(TRANSFORM names PREPEND "\"")
  list(TRANSFORM names APPEND "\"")
  list(JOIN names "," joined)
  if(NOT pictures STREQUAL "{")
    string(APPEND pictures ",")
  endif()
  string(APPEND pictures "\"${folder}\":[${joined}]")
endforeach()
file(WRITE ${SITE}/program/pictures.json "${pictures}}\n")

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(FILTER files EXCLUDE REGEX "^sw\\.js$")
list(SORT files)
set(sums "")
set(listed "")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} sum)
  string(APPEND sums "${f} ${sum}\n")
  string(APPEND listed "  '${f}',\n")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 version)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sw.js.in ${SITE}/sw.js @ONLY)
