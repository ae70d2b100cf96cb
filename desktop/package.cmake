# The Debian package: `cpack` in the build folder writes vesperon_<version>_amd64.deb, its
# dependencies worked out from the program's libraries by dpkg-shlibdeps (Debian's dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesperon)
set(CPACK_PACKAGE_VENDOR Kelderin)
set(CPACK_PACKAGE_CONTACT "Kelderin <kelderin.tavik@gmail.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://sourceforge.net/projects/vesperon)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Catholic liturgical calendar of May 2014 in Vietnamese")
# one string, its lines kept short for the package's control file
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Vesperon shows the month of May 2014 as a grid over a picture of Our Lady,"
    "with the lunar date of every day and the names of the Sundays, saints and"
    "feasts. A click on a day opens its reading page: the Mass readings, a"
    "five-minute meditation on the Gospel, the lives of the saints, a story for"
    "daily life and the day's devotion of the Marian month. The texts are in"
    "Vietnamese.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
