// SPDX-License-Identifier: MIT
#include "appmainwindow.h"

namespace HX {
namespace Utils {

AppMainWindow::AppMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
}

AppMainWindow::~AppMainWindow() = default;

bool AppMainWindow::event(QEvent *event)
{
    return QMainWindow::event(event);
}

} // namespace Utils
} // namespace HX
