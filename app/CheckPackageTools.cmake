# Read by cpack before it packages. Without dpkg-shlibdeps cpack would
# quietly leave the libraries out of the package's dependencies.
find_program(ZOLVEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT ZOLVEX_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing: install dpkg-dev (tools/install-deps.sh package)")
endif()
