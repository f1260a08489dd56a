# Installation layout and the Debian packages (cpack -G DEB): nexorin, the
# window and the command line, and python3-nexorin, the Python module.

include(GNUInstallDirs)

install(TARGETS nexorin-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NEXORIN_BUILD_APP)
  install(TARGETS nexorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # nexorin-cli loads its chart drawing from there when asked to draw.
  install(TARGETS nexorin-cli-charts LIBRARY DESTINATION ${NEXORIN_MODULE_DIR})
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging}/nexorin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/icons/nexorin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${packaging}/icons/nexorin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME nexorin.png)
endforeach()

set(metainfo io.github.nexorin.Nexorin.metainfo.xml)
configure_file(${packaging}/${metainfo} ${CMAKE_CURRENT_BINARY_DIR}/packaging/${metainfo} @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages, compressed as Debian wants them. nexorin-cli's is made from its
# own --help and --version, so it always matches the program.
find_program(HELP2MAN help2man)
set(man_dir ${CMAKE_CURRENT_BINARY_DIR}/man)
set(man_pages ${man_dir}/nexorin.1.gz)
add_custom_command(
  OUTPUT ${man_dir}/nexorin.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
  COMMAND sed -e "s/@PROJECT_VERSION@/${PROJECT_VERSION}/" ${packaging}/nexorin.1.in > ${man_dir}/nexorin.1
  COMMAND gzip -9n -f ${man_dir}/nexorin.1
  DEPENDS ${packaging}/nexorin.1.in
  VERBATIM)
if(HELP2MAN)
  add_custom_command(
    OUTPUT ${man_dir}/nexorin-cli.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1 --help-option=--help-all
            "--name=build and study networks from the command line"
            --output=${man_dir}/nexorin-cli.1 $<TARGET_FILE:nexorin-cli>
    COMMAND gzip -9n -f ${man_dir}/nexorin-cli.1
    DEPENDS nexorin-cli
    VERBATIM)
  list(APPEND man_pages ${man_dir}/nexorin-cli.1.gz)
else()
  message(STATUS "help2man not found: nexorin-cli gets no manual page")
endif()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian wants the licence and a change log under /usr/share/doc/<package>.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/nexorin)
install(FILES ${packaging}/copyright DESTINATION ${doc_dir})
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9n -c ${packaging}/changelog > ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${packaging}/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${doc_dir})

if(NEXORIN_BUILD_PYTHON)
  # Debian wants the licence and the change log of every binary package.
  install(FILES ${packaging}/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/python3-nexorin COMPONENT python)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL nexorin)
set(CPACK_PACKAGE_NAME nexorin)
set(CPACK_PACKAGE_VENDOR "Nexorin developers")
set(CPACK_PACKAGE_CONTACT "Nexorin developers <maintainers@users.noreply.c-seed-6dae352e.example>")
# Each package's first line is its summary.
set(CPACK_DEBIAN_NEXORIN_PACKAGE_NAME nexorin)
set(CPACK_DEBIAN_NEXORIN_DESCRIPTION
"build networks from seeded models and study their degrees
Nexorin generates networks reproducibly from a seed: uniform random graphs,
growing networks with or without preferential attachment, and a spatial
model. It shows their degree tables and smoothed degree charts, draws the
networks themselves, reads and writes Pajek files, edge lists, Matrix
Market, GraphML and GML (compressed with gzip, bzip2, xz or zstd or not) and
exports the charts as Windows metafiles.

The command-line companion nexorin-cli makes every command scriptable.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE nexorin)
# The window and charts are laid out for Arial; Liberation Sans has its
# metrics, where DejaVu Sans, the usual fallback, is wider. dpkg-shlibdeps
# adds the libraries behind this, libarchive13 (compressed network files),
# libexpat1 (GraphML) and libigraph3 (the layouts the window and the command
# line's drawing module place networks with) among them.
set(CPACK_DEBIAN_NEXORIN_PACKAGE_DEPENDS "fonts-liberation2")
if(NEXORIN_BUILD_PYTHON)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-nexorin)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
"Nexorin's network models and statistics for Python 3
The Python module nexorin makes Nexorin's seeded networks (uniform random
graphs, growing networks with or without preferential attachment, and a
spatial model) bit for bit as the Nexorin window and nexorin-cli make them,
and gives their degrees, degree tables, smoothed charts and power-law fit as
NumPy arrays, four classic graph algorithms, conversions to igraph and
NetworkX, and ensembles of networks over many seeds on the local cores or a
Dask cluster.")
  # The extension is built for this Python's ABI (its name says 3.11);
  # dpkg-shlibdeps adds the libraries it links.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= ${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}~), python3 (<< ${Python_VERSION_MAJOR}.${NEXORIN_PYTHON_NEXT_MINOR}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-distributed, python3-igraph, python3-networkx, python3-matplotlib")
endif()
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://nexorin.invalid/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
