# Packages, made by cpack from the build (scripts/package does it all): a Debian package and an
# RPM of each component, both installing under /opt/korvat.
#   zyph-system-module   the module in /opt/korvat/lib, its MOF, registration files and README in
#                        /opt/korvat/share/zyph. It depends on the system libraries it links, not
#                        on the provider runtime, which is the appliance's own (found through the
#                        module's search path) and no package of ours provides.
#   zyph-system-standin  our stand-in runtime, object manager library, cimom tool and headers,
#                        for development machines only: never required by the module's package.
# An appliance build (ZYPH_CIMPLE_ROOT) has only the module's packages.
#
# Each package also has its copyright file and its changelog (packaging/: Debian's in
# /usr/share/doc/<package>, with lintian's overrides; the RPMs' changelog is the %changelog section that rpmbuild reads),
# and owns /opt/korvat and what lies below, never /opt, which is the system's.
set(ZYPH_MAINTAINER "${ZYPH_VENDOR} appliance team <appliance-team@korvat.example>" CACHE STRING
  "Maintainer of the packages, as \"Name <address>\"")
if(NOT ZYPH_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "ZYPH_MAINTAINER must read \"Name <address>\", not \"${ZYPH_MAINTAINER}\"")
endif()
set(CPACK_PACKAGE_NAME zyph-system)
set(CPACK_PACKAGE_VENDOR "${ZYPH_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${ZYPH_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/korvat)
set(CPACK_GENERATOR DEB RPM)
set(CPACK_STRIP_FILES ON)
if(ZYPH_CIMPLE_ROOT)
  set(CPACK_COMPONENTS_ALL module)
else()
  set(CPACK_COMPONENTS_ALL module stand-in)
endif()

# Each package's summary, then its description (lines of at most 72 characters). No summary
# is set for all packages: CPack would put it above each Debian package's own.
set(ZYPH_MODULE_SUMMARY "ZYPH system CIM provider module")
set(ZYPH_STANDIN_SUMMARY "Stand-in provider runtime and cimom tool for the ZYPH module")
set(ZYPH_MODULE_DESCRIPTION
  "A CMPI provider module for the CIMPLE 1.1.0 provider runtime. It serves
ZYPH_ComputerSystem and ZYPH_OperatingSystem in root/cimv2; the MOF and
the OpenPegasus and SFCB registration files are in /opt/korvat/share/zyph
(see its README).")
set(ZYPH_STANDIN_DESCRIPTION
  "A stand-in provider runtime and object manager for the ZYPH system
module, for development machines only: it takes the place of the
appliance's CIMPLE runtime in /opt/korvat/lib, and brings the cimom tool,
which loads a module and makes requests of it.")
set(CPACK_COMPONENT_MODULE_DESCRIPTION "${ZYPH_MODULE_SUMMARY}\n${ZYPH_MODULE_DESCRIPTION}")
set(CPACK_COMPONENT_STAND-IN_DESCRIPTION "${ZYPH_STANDIN_SUMMARY}\n${ZYPH_STANDIN_DESCRIPTION}")

# Debian
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian revision 1 of the upstream version: packaging/changelog.in tells of it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_MODULE_PACKAGE_NAME zyph-system-module)
set(CPACK_DEBIAN_STAND-IN_PACKAGE_NAME zyph-system-standin)

# RPM. Its automatic requirements leave out the runtime's libraries, as the Debian package does,
# and it installs nothing outside /opt/korvat but its copyright file (no build-id links).
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE "Proprietary")
set(CPACK_RPM_PACKAGE_GROUP "System Environment/Base")
set(CPACK_RPM_MODULE_PACKAGE_NAME zyph-system-module)
set(CPACK_RPM_STAND-IN_PACKAGE_NAME zyph-system-standin)
set(CPACK_RPM_MODULE_PACKAGE_SUMMARY "${ZYPH_MODULE_SUMMARY}")
set(CPACK_RPM_STAND-IN_PACKAGE_SUMMARY "${ZYPH_STANDIN_SUMMARY}")
set(CPACK_RPM_MODULE_PACKAGE_DESCRIPTION "${ZYPH_MODULE_DESCRIPTION}")
set(CPACK_RPM_STAND-IN_PACKAGE_DESCRIPTION "${ZYPH_STANDIN_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_SPEC_MORE_DEFINE "%global __requires_exclude ^libcimple(cmpiadap)?\\\\.so
%define _build_id_links none")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /opt /usr/share/lintian /usr/share/lintian/overrides)

# Each package's copyright file, changelog and lintian overrides, written out here and put into
# the packages by cpack (cmake/packaging/PackageDocs.cmake); the Debian packages are then made
# to leave /opt out (cmake/packaging/DebianOpt.cmake).
set(CPACK_ZYPH_PACKAGING_DIR "${CMAKE_BINARY_DIR}/packaging")
foreach(PACKAGE zyph-system-module zyph-system-standin)
  foreach(file copyright changelog)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/${file}.in
      ${CPACK_ZYPH_PACKAGING_DIR}/${PACKAGE}/${file} @ONLY)
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${PACKAGE}.lintian-overrides
    ${CPACK_ZYPH_PACKAGING_DIR}/${PACKAGE}/lintian-overrides COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/rpm-changelog.in ${CPACK_ZYPH_PACKAGING_DIR}/rpm-changelog @ONLY)
set(CPACK_RPM_CHANGELOG_FILE ${CPACK_ZYPH_PACKAGING_DIR}/rpm-changelog)
set(CPACK_ZYPH_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/packaging/PackageDocs.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/packaging/DebianOpt.cmake)

# The module's package registers the module with the object managers it finds, and takes it out
# again on removal, through the command it installs (sbin/zyph-cimom-register): Debian's postinst
# and prerm, the RPM's %post and %preun (packaging/zyph-system-module.*.in).
set(ZYPH_REGISTER "${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_SBINDIR}/zyph-cimom-register")
set(module_scripts "${CPACK_ZYPH_PACKAGING_DIR}/zyph-system-module")
foreach(script postinst prerm rpm-post rpm-preun)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/zyph-system-module.${script}.in
    ${module_scripts}/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_MODULE_PACKAGE_CONTROL_EXTRA "${module_scripts}/postinst;${module_scripts}/prerm")
set(CPACK_RPM_MODULE_POST_INSTALL_SCRIPT_FILE "${module_scripts}/rpm-post")
set(CPACK_RPM_MODULE_PRE_UNINSTALL_SCRIPT_FILE "${module_scripts}/rpm-preun")

include(CPack)
