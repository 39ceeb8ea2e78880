#ifndef HXWIDGETS_COLORDIALOG_H
#define HXWIDGETS_COLORDIALOG_H

#include "framelessdialog.h"

#include <QColor>

#include <memory>

namespace HX {
namespace Widgets {

class ColorDialogPrivate;

/// A frameless modal colour chooser: 48 basic colours, 16 custom colours, a
/// hue/saturation field with a value strip and a panel of colour numbers.
///
/// The custom colours persist in "customSettingCfg.info" (INI) beside the
/// application's executable: read when a dialog is built, if the file
/// exists, and written when it is destroyed, whatever the dialog's result.
/// A store in which a value can be spelt that QSettings would deserialise as
/// an object (an '@', or a backslash before an x or a digit) is not one the dialog
/// wrote: it is not read, and saving replaces it with the colours alone.
/// An installed application's folder is seldom writable: such applications
/// point the store elsewhere with setCustomColorsFilePath().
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

    /// Reads the custom colours from the store, if it exists, and shows
    /// \a initial in the field, the value strip and the panel.
    explicit ColorDialog(QColor initial = Qt::white, QWidget *parent = nullptr);
    /// Saves the custom colours.
    ~ColorDialog() override;

    /// Puts a colour into the field, the value strip and the panel without
    /// any of them signalling back.
    void setInitColor(const QColor &color);
    /// setInitColor() under the name of QColorDialog's function.
    void setCurrentColor(const QColor &color);
    /// The colour in the panel, opaque: the dialog offers no alpha.
    QColor currentColor() const;
    /// Advances a custom cell position in the custom table's order (down each
    /// column, then to the next column), wrapping after the sixteenth cell.
    void moveNextPos(int &row, int &col);

    /// Where the custom colours are stored: the path given to
    /// setCustomColorsFilePath(), or by default customSettingCfg.info in the
    /// folder of the application's executable.
    static QString customColorsFilePath();
    /// Stores the custom colours of every later dialog at \a path (its
    /// folder is created when the colours are written); a null path returns
    /// to the default beside the executable. A store that cannot be written
    /// is reported with a warning when a dialog is destroyed.
    static void setCustomColorsFilePath(const QString &path);

Q_SIGNALS:
    /// The panel's colour changed, by the user or through setCurrentColor();
    /// the colour is opaque.
    void currentColorChanged(const QColor &color);

protected:
    void initData();
    void initUI();
    void initBottomBtn();
    void initConnect();

private:
    Q_DISABLE_COPY(ColorDialog)
    void addToCustom();
    std::unique_ptr<ColorDialogPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLORDIALOG_H
