// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_APPMAINWINDOW_H
#define HXWIDGETS_APPMAINWINDOW_H

#include "hxwidgets_global.h"

#include <QMainWindow>

namespace HX {
namespace Utils {

/// The application main-window base of the HX family: a QMainWindow with a
/// meta-object of its own, so that derived windows can be told apart by
/// qobject_cast and style sheet type selectors. It adds no behaviour.
class HXWIDGETS_EXPORT AppMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    /// As QMainWindow's constructor.
    explicit AppMainWindow(QWidget *parent = nullptr);
    ~AppMainWindow() override;

protected:
    /// As QMainWindow::event().
    bool event(QEvent *event) override;

private:
    Q_DISABLE_COPY(AppMainWindow)
};

} // namespace Utils
} // namespace HX

#endif // HXWIDGETS_APPMAINWINDOW_H
