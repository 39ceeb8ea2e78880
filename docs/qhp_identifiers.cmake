# SPDX-License-Identifier: MIT
# cmake -DQHP=<index.qhp> -P qhp_identifiers.cmake
# Doxygen writes each keyword's id as the name followed by "_" and the page
# anchor ("HX::Widgets::TitleBar_", "HX::Widgets::TitleBar::setTitle_a3f..."),
# which makes every id unique but unlike the names Qt Creator's context help
# looks up. The ids become the plain qualified names; overloads then share
# one id, as in Qt's own help files, and each still has its own link.
file(READ ${QHP} text)
string(REGEX REPLACE " id=\"([^\"]*)_[0-9a-f]*\"" " id=\"\\1\"" text "${text}")
file(WRITE ${QHP} "${text}")
