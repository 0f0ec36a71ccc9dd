# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack --preset package` (scripts/package.sh) writes
# avl-board_<version>_amd64.deb with what the install rules put in place under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME avl-board)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${AVL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps. Qt loads its window-system plugin at
# run time, which no linker records: without it the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive teaching board for AVL trees")
# The synopsis above comes first; this is the extended description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A pinboard for learning how AVL trees are rebalanced. Node boxes lettered X, Y
and Z, height labels, coloured subtree triangles and edges lie on a palette:
drag them into the work area with the mouse, arrange them into trees and turn
an edge over with the right mouse button.
.
The menu lays out seventeen rebalancing situations at a node, from 'Fall 1' to
'Fall 5.3.3'; 'Grundstellung' puts every piece back. Nothing about the tree is
computed: the student corrects it by hand. The window and its menus are in
German.")

include(CPack)
