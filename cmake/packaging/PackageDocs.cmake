# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once each component is installed in its staging folder,
# before the packages are made. From every binary it strips the .comment and .note sections, as
# Debian's own packaging does (cpack strips the symbols). Into every Debian package it puts the files Debian expects of a
# package: /usr/share/doc/<package>/copyright, changelog.Debian.gz (gzip -9n, so that the same
# sources make the same package) and /usr/share/lintian/overrides/<package>; into every RPM the
# copyright file alone (its changelog is the %changelog section rpmbuild reads). The files come
# from packaging/, written out for each package at configure time into
# CPACK_ZYPH_PACKAGING_DIR/<package>.
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER "${component}" upper)
  set(stage "${CPACK_TEMPORARY_DIRECTORY}/${component}")
  if(CPACK_GENERATOR STREQUAL "DEB")
    set(package "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
  elseif(CPACK_GENERATOR STREQUAL "RPM")
    set(package "${CPACK_RPM_${upper}_PACKAGE_NAME}")
  else()
    continue()
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${stage}/*")
  foreach(file IN LISTS files)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46" AND NOT IS_SYMLINK "${file}")
      execute_process(COMMAND "${CPACK_ZYPH_STRIP}" --remove-section=.comment --remove-section=.note
        "${file}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
  set(source "${CPACK_ZYPH_PACKAGING_DIR}/${package}")
  if(NOT IS_DIRECTORY "${stage}" OR NOT EXISTS "${source}/copyright")
    message(FATAL_ERROR "no staging folder ${stage} or no files in ${source} for ${package}")
  endif()
  # file(INSTALL) would write below DESTDIR, which cpack sets to a staging folder.
  set(doc "${stage}/usr/share/doc/${package}")
  set(overrides "${stage}/usr/share/lintian/overrides")
  file(MAKE_DIRECTORY "${doc}")
  file(COPY_FILE "${source}/copyright" "${doc}/copyright")
  set(files "${doc}/copyright")
  if(CPACK_GENERATOR STREQUAL "DEB")
    execute_process(COMMAND gzip -9n -c "${source}/changelog"
      OUTPUT_FILE "${doc}/changelog.Debian.gz" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip could not compress ${source}/changelog")
    endif()
    file(MAKE_DIRECTORY "${overrides}")
    file(COPY_FILE "${source}/lintian-overrides" "${overrides}/${package}")
    list(APPEND files "${doc}/changelog.Debian.gz" "${overrides}/${package}")
  endif()
  file(CHMOD ${files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
