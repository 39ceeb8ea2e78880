// SPDX-License-Identifier: MIT
// Every public class reached through the header named after it, as an
// application may write it; each one names a member, so a forwarding header
// that leads to the wrong file fails to compile.
#include <HXWidgets/AppMainWindow>
#include <HXWidgets/ChangedNoticeLineEdit>
#include <HXWidgets/ColorDialog>
#include <HXWidgets/FrameLine>
#include <HXWidgets/FramelessDialog>
#include <HXWidgets/FramelessHelper>
#include <HXWidgets/FramelessMessageBox>
#include <HXWidgets/FramelessWindow>
#include <HXWidgets/HXPushButton>
#include <HXWidgets/HXTabBar>
#include <HXWidgets/HXTabWidget>
#include <HXWidgets/IPLineEdit>
#include <HXWidgets/LimitedFileDialog>
#include <HXWidgets/QssLoader>
#include <HXWidgets/StyleSheetWidget>
#include <HXWidgets/TabBarRd>
#include <HXWidgets/TitleBar>
#include <HXWidgets/ToolButton>
#include <HXWidgets/TranslationLoader>

#include <QMetaObject>
#include <type_traits>

using namespace HX::Widgets;

// The class names the moc recorded, read back by main(): linking them also
// proves that the installed library exports every class's meta-object.
extern const char *const hxConsumerClassNames[] = {
    HX::Utils::AppMainWindow::staticMetaObject.className(),
    ChangedNoticeLineEdit::staticMetaObject.className(),
    ColorDialog::staticMetaObject.className(),
    FrameLine::staticMetaObject.className(),
    FramelessDialog::staticMetaObject.className(),
    FramelessHelper::staticMetaObject.className(),
    FramelessMessageBox::staticMetaObject.className(),
    FramelessWindow::staticMetaObject.className(),
    HXPushButton::staticMetaObject.className(),
    HXTabBar::staticMetaObject.className(),
    HXTabWidget::staticMetaObject.className(),
    IPLineEdit::staticMetaObject.className(),
    LimitedFileDialog::staticMetaObject.className(),
    StyleSheetWidget::staticMetaObject.className(),
    TitleBar::staticMetaObject.className(),
    ToolButton::staticMetaObject.className(),
    nullptr,
};

// The classes without a meta-object of their own.
static_assert(std::is_base_of<QTabBar, TabBarRd>::value, "TabBarRd is a QTabBar");
QString hxConsumerLoadSheet(const QString &path)
{
    return QssLoader::load(path);
}

extern bool (*const hxConsumerInstallCatalogue)(const QLocale &, const QString &) = &TranslationLoader::install;
