# What `cmake --install` puts in place, and the files that let a host project find it:
# the library, the public headers, the example hosts and the README, a pkg-config file and
# a CMake package with the imported targets Zentrova::zentrova and Zentrova::binding (the C++
# client binding, a static library over the shared one, with a pkg-config file of its own).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# ---- One version ---------------------------------------------------------------------------
# The library reports the version constants of include/zentrova.h; the pkg-config file and
# the CMake package take theirs from the same constants. The project() version must agree, so
# a release that bumps one and forgets the other stops at configure time.
set(zentrova_header ${CMAKE_SOURCE_DIR}/include/zentrova.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zentrova_header})
file(STRINGS ${zentrova_header} zentrova_text_line REGEX "^#define ZENTROVA_VERSION_TEXT ")
file(STRINGS ${zentrova_header} zentrova_packed_line REGEX "^#define ZENTROVA_VERSION_PACKED ")
if(NOT zentrova_text_line MATCHES "\"([0-9]+)\\.([0-9]+)\\.([0-9]+)\"")
  message(FATAL_ERROR "include/zentrova.h: no ZENTROVA_VERSION_TEXT \"MAJOR.MINOR.PATCH\"")
endif()
set(ZENTROVA_VERSION_TEXT "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
if(NOT zentrova_packed_line MATCHES "0x([0-9a-fA-F]+)")
  message(FATAL_ERROR "include/zentrova.h: no hexadecimal ZENTROVA_VERSION_PACKED")
endif()
math(EXPR zentrova_packed_major "(0x${CMAKE_MATCH_1} >> 24) & 0xff")
math(EXPR zentrova_packed_minor "(0x${CMAKE_MATCH_1} >> 16) & 0xff")
math(EXPR zentrova_packed_patch "0x${CMAKE_MATCH_1} & 0xffff")
set(zentrova_packed_text "${zentrova_packed_major}.${zentrova_packed_minor}.${zentrova_packed_patch}")
if(NOT zentrova_packed_text STREQUAL ZENTROVA_VERSION_TEXT OR NOT PROJECT_VERSION STREQUAL ZENTROVA_VERSION_TEXT)
  message(FATAL_ERROR "version drift: project() says ${PROJECT_VERSION}, include/zentrova.h says "
                      "ZENTROVA_VERSION_TEXT ${ZENTROVA_VERSION_TEXT} and ZENTROVA_VERSION_PACKED "
                      "${zentrova_packed_text}; make them one version")
endif()

# ---- Library and headers -------------------------------------------------------------------
install(TARGETS zentrova EXPORT ZentrovaTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# Every public header: the ones kept in include/, and any the build generates into its own
# include/ folder. The library's inner headers live beside their sources and stay behind.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp")
install(DIRECTORY ${CMAKE_BINARY_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} OPTIONAL
  FILES_MATCHING PATTERN "*.h")
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The C++ binding: its archive beside the library; its headers (*.hpp) are among the public
# ones above. It links the library, which a client then links too (it is not for dlopen).
set(zentrova_install_binding OFF)
if(TARGET zentrova_binding AND NOT ZENTROVA_FUZZ)
  set(zentrova_install_binding ON)
  install(TARGETS zentrova_binding EXPORT ZentrovaTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endif()

# ---- Example hosts -------------------------------------------------------------------------
# They dlopen "libzentrova.so"; their run path finds the library beside them: the build's in
# the build tree, the installed one once installed. It is an old-style DT_RPATH because a
# DT_RUNPATH serves only the object that calls dlopen, and under AddressSanitizer that object
# is the sanitizer's runtime, which intercepts dlopen.
if(TARGET zentrova-info AND TARGET kvdcopy)
  file(RELATIVE_PATH zentrova_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(zentrova-info kvdcopy PROPERTIES
    BUILD_RPATH "$<TARGET_FILE_DIR:zentrova>"
    INSTALL_RPATH "$ORIGIN/${zentrova_bin_to_lib}")
  target_link_options(zentrova-info PRIVATE -Wl,--disable-new-dtags)
  target_link_options(kvdcopy PRIVATE -Wl,--disable-new-dtags)
  install(TARGETS zentrova-info kvdcopy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# ---- pkg-config ----------------------------------------------------------------------------
# The prefix is found from the file's own place, so an install under another --prefix or
# DESTDIR stays usable.
file(RELATIVE_PATH zentrova_pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" zentrova_pc_to_prefix "${zentrova_pc_to_prefix}")
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    set(zentrova_pc_${kind} "${CMAKE_INSTALL_${kind}}")
  else()
    set(zentrova_pc_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/zentrova.pc.in ${CMAKE_BINARY_DIR}/zentrova.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/zentrova.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(zentrova_install_binding)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/zentrova-binding.pc.in ${CMAKE_BINARY_DIR}/zentrova-binding.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/zentrova-binding.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

# ---- CMake package -------------------------------------------------------------------------
set(zentrova_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Zentrova)
install(EXPORT ZentrovaTargets NAMESPACE Zentrova:: DESTINATION ${zentrova_cmake_dir})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/ZentrovaConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ZentrovaConfig.cmake INSTALL_DESTINATION ${zentrova_cmake_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZentrovaConfigVersion.cmake
  VERSION ${ZENTROVA_VERSION_TEXT} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZentrovaConfig.cmake ${CMAKE_BINARY_DIR}/ZentrovaConfigVersion.cmake
  DESTINATION ${zentrova_cmake_dir})

# ---- The check -----------------------------------------------------------------------------
# Installs into a scratch prefix and builds a C host against that copy alone.
if(ZENTROVA_TESTS AND TARGET kvd_sample)
  add_test(NAME install.HostBuildsAgainstInstalledCopy
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/check_install.sh
      ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_COMMAND} ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER}
      ${CMAKE_BINARY_DIR}/examples/sample.kvd "${ZENTROVA_SANITIZE}")
endif()
