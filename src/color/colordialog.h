// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_COLORDIALOG_H
#define HXWIDGETS_COLORDIALOG_H

#include "framelessdialog.h"

#include <QColor>
#include <QColorDialog>

#include <memory>

namespace HX {
namespace Widgets {

class ColorDialogPrivate;

/// A frameless modal colour chooser: 48 basic colours, 16 custom colours, a
/// hue/saturation field with a value strip and a panel of colour numbers.
///
/// Its title names the native window too, as QColorDialog's does, so that
/// the desktop and screen readers name the dialog by it (earlier releases
/// gave it to the title bar alone); see FramelessDialog.
///
/// The custom colours persist in "customSettingCfg.info" (INI, the format
/// QSettings writes): beside the application's executable when that folder
/// is writable, otherwise in the user's configuration folder of the
/// application (QStandardPaths::AppConfigLocation), where a store found
/// beside the executable is read until the first one is written. The store is
/// read when a dialog is built and written when it is destroyed, only when
/// the custom colours changed since (or when there was no store yet), by a
/// temporary file renamed over the old one: a failed write keeps the old file
/// and is reported once. Keys of the file other than the dialog's are kept.
///
/// The dialog reads and replaces only a regular file (or a link to one) of at
/// most 64 KiB; a store that is a folder, a FIFO, a device, a link to none of
/// these, or larger, is neither read nor replaced, with a warning. It waits
/// at most two seconds for the lock of other QSettings writers
/// ("<store>.lock"); after that the colours are not saved, with a warning. A
/// store in which a value can be spelt that QSettings would deserialise as an
/// object (an '@', or a backslash before an x or a digit) is not read, and
/// the dialog does not write into it either (QSettings would have to
/// deserialise those values to keep them): its colours are then not saved.
/// Nor does it replace a store with lines that are no INI settings (they
/// would be lost).
///
/// Colours: as every FramelessDialog, the dialog has a dark body (\#454545)
/// with light texts by default, also in a light application, and its value
/// strip is drawn on FramelessDialog::m_defaultBackgroundColor. A theme, or
/// FramelessDialog::setFollowApplicationPalette(true), gives the dialog the
/// application's look.
///
/// \image html light-colordialog.png "light theme"
/// \image html dark-colordialog.png "dark theme"
/// \image html none-colordialog.png "no theme"
///
/// The gallery's page of colour dialog uses it: \ref gallery/pages/colorpage.cpp.
class HXWIDGETS_EXPORT ColorDialog : public FramelessDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor currentColor READ currentColor WRITE setCurrentColor NOTIFY currentColorChanged)
public:
    /// The result of the last dialog: the panel's colour after OK (alpha 0
    /// unless made opaque by getColor()), an invalid colour after any other
    /// way of closing. White until a dialog has ended.
    static QColor m_selectedColor;

    /// Runs a dialog and returns the chosen colour, opaque, or an invalid
    /// colour when the user cancelled or closed the dialog.
    static QColor getColor(const QColor &initial = Qt::white, QWidget *parent = nullptr);
    /// QColorDialog::getColor()'s form: runs a dialog titled \a title (the
    /// dialog's own title when empty) with \a options (see setOptions()) and
    /// returns the chosen colour, or an invalid colour when the user cancelled
    /// or closed the dialog. The colour is opaque unless \a options hold
    /// QColorDialog::ShowAlphaChannel; then it carries the alpha the user set,
    /// starting from \a initial's.
    static QColor getColor(const QColor &initial, QWidget *parent, const QString &title,
                           QColorDialog::ColorDialogOptions options = QColorDialog::ColorDialogOptions());

    /// Reads the custom colours from the store, if it exists, and shows
    /// \a initial in the field, the value strip and the panel.
    explicit ColorDialog(QColor initial = Qt::white, QWidget *parent = nullptr);
    /// Saves the custom colours when they changed (see above).
    ~ColorDialog() override;

    /// Puts a colour into the field, the value strip and the panel without
    /// any of them signalling back.
    void setInitColor(const QColor &color);
    /// setInitColor() under the name of QColorDialog's function.
    void setCurrentColor(const QColor &color);
    /// The colour in the panel: opaque, or with the alpha field's value while
    /// the dialog shows one (QColorDialog::ShowAlphaChannel).
    QColor currentColor() const;

    /// Sets the options the dialog honours, as QColorDialog's of the same
    /// names: QColorDialog::ShowAlphaChannel shows an alpha field in the
    /// panel (starting opaque; setCurrentColor() sets it to the colour's
    /// alpha), QColorDialog::NoButtons hides OK and Cancel (the dialog then
    /// ends by Escape or the close button, without a colour: read
    /// currentColor() or listen to currentColorChanged()).
    /// QColorDialog::DontUseNativeDialog changes nothing: the dialog is never
    /// a native one. Other flags are kept and answered by options() but have
    /// no effect.
    void setOptions(QColorDialog::ColorDialogOptions options);
    /// The options set with setOptions() or setOption(); none by default.
    QColorDialog::ColorDialogOptions options() const;
    /// Sets one option on or off; see setOptions().
    void setOption(QColorDialog::ColorDialogOption option, bool on = true);
    /// Whether \a option is set.
    bool testOption(QColorDialog::ColorDialogOption option) const;
    /// Advances a custom cell position in the custom table's order (down each
    /// column, then to the next column), wrapping after the sixteenth cell.
    void moveNextPos(int &row, int &col);

    /// Where the custom colours are written: the path given to
    /// setCustomColorsFilePath(), or by default customSettingCfg.info in the
    /// folder of the application's executable when that folder is writable,
    /// otherwise in QStandardPaths::AppConfigLocation.
    static QString customColorsFilePath();
    /// Stores the custom colours of every later dialog at \a path (its
    /// folder is created when the colours are written); a null path returns
    /// to the default place. A store that cannot be written
    /// is reported with a warning when a dialog is destroyed.
    static void setCustomColorsFilePath(const QString &path);

Q_SIGNALS:
    /// The panel's colour changed, by the user or through setCurrentColor();
    /// the colour is opaque unless the dialog shows an alpha field.
    void currentColorChanged(const QColor &color);

protected:
    /// Fills the basic colour table (48 colours) and the custom colours
    /// (white, then what the store holds); called once by the constructor.
    void initData();
    /// Builds the colour tables, the pickers and the panel, then calls
    /// initBottomBtn(); called once by the constructor.
    void initUI();
    /// Lays out the bottom bar: the Apply button, which adds the panel's
    /// colour to the custom colours, then OK and Cancel, with their captions
    /// and style sheet classes ("Active", "NoActive").
    void initBottomBtn();
    /// Connects the tables, pickers and panel so that each follows the
    /// others, and the buttons; called once by the constructor.
    void initConnect();

private:
    Q_DISABLE_COPY(ColorDialog)
    void addToCustom();
    void loadColor(const QColor &color);
    Q_DECLARE_PRIVATE(ColorDialog)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLORDIALOG_H
