# Run by cpack (CPACK_POST_BUILD_SCRIPTS) once the packages are made. CPack lists every parent
# folder of a Debian package's files in its data archive, /opt among them, and dpkg removes a
# folder that its last owning package leaves empty: removing our packages would remove the
# system's /opt. So the entry "./opt/" is taken out of each Debian package's data archive; the
# package still owns /opt/korvat and everything below. Needs ar, tar and gzip.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${deb}" NAME_WE)
  set(work "${CPACK_TOPLEVEL_DIRECTORY}/opt-entry/${name}")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND ar x "${deb}" WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed)
  if(failed OR NOT EXISTS "${work}/data.tar.gz")
    message(FATAL_ERROR "cannot unpack ${deb} (expected a gzip data archive)")
  endif()
  # The archive is made anew from its files, in its own order, less the one entry.
  execute_process(COMMAND gzip -d data.tar.gz
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${work}")
  execute_process(COMMAND tar -tf data.tar WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "(^|\n)\\./opt/\n" "\\1" entries "${entries}")
  file(WRITE "${work}/entries" "${entries}")
  file(MAKE_DIRECTORY "${work}/data")
  execute_process(COMMAND tar -xpf ../data.tar
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${work}/data")
  execute_process(COMMAND tar -cf ../data.tar --format=gnu --owner=0 --group=0 --numeric-owner
      --no-recursion --verbatim-files-from -T ../entries
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${work}/data")
  execute_process(COMMAND gzip -9n data.tar COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${work}")
  file(REMOVE "${deb}")
  execute_process(COMMAND ar rc "${deb}" debian-binary control.tar.gz data.tar.gz
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${work}")
  file(REMOVE_RECURSE "${work}")
endforeach()
