# Packages, made by cpack from the build (scripts/package does it all): a Debian package and an
# RPM of each component, both installing under /opt/korvat.
#   zyph-system-module   the module in /opt/korvat/lib, its MOF, registration files and README in
#                        /opt/korvat/share/zyph. It depends on the system libraries it links, not
#                        on the provider runtime, which is the appliance's own (found through the
#                        module's search path) and no package of ours provides.
#   zyph-system-standin  our stand-in runtime, object manager library, cimom tool and headers,
#                        for development machines only: never required by the module's package.
# An appliance build (ZYPH_CIMPLE_ROOT) has only the module's packages.
set(CPACK_PACKAGE_NAME zyph-system)
set(CPACK_PACKAGE_VENDOR "${ZYPH_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${ZYPH_VENDOR} appliance team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ZYPH system CIM provider module")
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/korvat)
set(CPACK_GENERATOR DEB RPM)
set(CPACK_STRIP_FILES ON)
if(ZYPH_CIMPLE_ROOT)
  set(CPACK_COMPONENTS_ALL module)
else()
  set(CPACK_COMPONENTS_ALL module stand-in)
endif()

set(CPACK_COMPONENT_MODULE_DESCRIPTION
  "ZYPH system CIM provider module for the CIMPLE 1.1.0 runtime and a CMPI object manager.
Serves ZYPH_ComputerSystem and ZYPH_OperatingSystem in root/cimv2; the MOF and the
OpenPegasus and SFCB registration files are in /opt/korvat/share/zyph (see its README).")
set(CPACK_COMPONENT_STAND-IN_DESCRIPTION
  "Stand-in provider runtime and object manager for the ZYPH system module.
Development machines only: it takes the place of the appliance's CIMPLE runtime in
/opt/korvat/lib, and brings the cimom tool that loads a module and makes requests of it.")

# Debian
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_MODULE_PACKAGE_NAME zyph-system-module)
set(CPACK_DEBIAN_STAND-IN_PACKAGE_NAME zyph-system-standin)

# RPM. Its automatic requirements leave out the runtime's libraries, as the Debian package does,
# and it installs nothing outside /opt/korvat (no build-id links).
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE "Proprietary")
set(CPACK_RPM_PACKAGE_GROUP "System Environment/Base")
set(CPACK_RPM_MODULE_PACKAGE_NAME zyph-system-module)
set(CPACK_RPM_STAND-IN_PACKAGE_NAME zyph-system-standin)
set(CPACK_RPM_MODULE_PACKAGE_SUMMARY "ZYPH system CIM provider module")
set(CPACK_RPM_STAND-IN_PACKAGE_SUMMARY "Stand-in provider runtime and cimom tool for the ZYPH module")
set(CPACK_RPM_SPEC_MORE_DEFINE "%global __requires_exclude ^libcimple(cmpiadap)?\\\\.so
%define _build_id_links none")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /opt /opt/korvat /opt/korvat/lib /opt/korvat/share
    /opt/korvat/bin /opt/korvat/include)

include(CPack)
