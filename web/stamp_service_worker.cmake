# Writes the site's service worker into the gathered site: the worker's source with the build's
# files and a version made from them. The version is a hash of the files' contents and of the
# worker's own source, so a build that changes any of them makes a new worker, whose cache
# replaces the old one on the next visit, and a build that changes nothing keeps the worker as
# it was.
#
#   cmake -DSITE_DIR=build/web -DWORKER=web/site/service_worker.js -DFILES=a,b,c
#         -P web/stamp_service_worker.cmake

foreach(required SITE_DIR WORKER FILES)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "stamp_service_worker: -D${required}=... is missing")
  endif()
endforeach()

string(REPLACE "," ";" files "${FILES}")
file(SHA256 ${WORKER} contents)
set(quoted_files "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(APPEND contents "\n${file} ${hash}")
  list(APPEND quoted_files "'${file}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 XENOGEN_SITE_VERSION)
list(JOIN quoted_files ", " XENOGEN_SITE_FILES)
configure_file(${WORKER} ${SITE_DIR}/service_worker.js @ONLY)
