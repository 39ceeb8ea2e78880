// SPDX-License-Identifier: MIT
#include "colordialog.h"

#include "colorluminancepicker_p.h"
#include "colorpicker_p.h"
#include "colorshower_p.h"
#include "colorstore_p.h"
#include "colorwellarray_p.h"
#include "framelessdialog_p.h"
#include "titlebar.h"
#include "toolbutton.h"
#include "translationloader_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <memory>

namespace HX {
namespace Widgets {

QColor ColorDialog::m_selectedColor = QColor(Qt::white);

namespace {

const int BasicRows = 6;
const int BasicCols = 8;
const int CustomRows = 2;
const int CustomCols = 8;
const int CustomCount = CustomRows * CustomCols;
static_assert(CustomCount == ColorStore::Count, "the store holds one entry per custom cell");

// A dialog hidden without done() (hide() by the application) ends its run
// without finished(): the hide itself clears the result.
class ResultReset : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            ColorDialog::m_selectedColor = QColor();
        return QObject::eventFilter(watched, event);
    }
};

// The dialog's fixed sizes are where it starts; a bigger font (a larger
// point size, a 192-dpi screen, a style sheet) grows each widget that holds
// text until the text fits, and the dialog until its layout fits. Worked out
// again each time the dialog is shown, so that a style sheet applied after
// construction counts too, and whenever the font, the style or the frame's
// margins change.
class TextFit : public QObject
{
public:
    struct Button
    {
        QPushButton *button;
        QSize base;
    };

    TextFit(FramelessDialog *dialog, TitleBar *titleBar, QWidget *panel, QWidget *bottomBar,
            const QVector<Button> &buttons)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_titleBar(titleBar)
        , m_panel(panel)
        , m_bottomBar(bottomBar)
        , m_buttons(buttons)
    {
        dialog->installEventFilter(this);
        fit();
    }

    void fit()
    {
        m_dialog->ensurePolished();

        QLabel *title = m_titleBar->titleLabel();
        const int titleHeight = std::max(titleLabelHeight, title->fontMetrics().height());
        title->setFixedHeight(titleHeight);
        m_titleBar->setFixedHeight(
            std::max(colorTitleBarHeight, titleHeight + colorTitleBarHeight - titleLabelHeight));

        int buttonHeight = 0;
        for (const Button &b : m_buttons) {
            const QSize size = fittedButtonSize(b.button, b.base);
            b.button->setFixedSize(size);
            buttonHeight = std::max(buttonHeight, size.height());
        }
        m_bottomBar->setFixedHeight(std::max(bottomBarHeight, buttonHeight + bottomBarHeight - buttonBaseHeight));

        // The panel's HTML field has a fixed height of its own.
        for (QLineEdit *edit : m_panel->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (edit->minimumHeight() == edit->maximumHeight())
                edit->setFixedHeight(std::max(htmlEditHeight, edit->minimumSizeHint().height()));
        }
        m_panel->setFixedHeight(std::max(panelHeight, m_panel->minimumSizeHint().height()));

        QLayout *layout = m_dialog->getMainLayout();
        layout->invalidate();
        m_dialog->setFixedSize(QSize(dialogWidth, dialogHeight).expandedTo(layout->totalMinimumSize()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::FontChange:
            case QEvent::StyleChange:
                fit();
                break;
            case QEvent::LayoutRequest:
                // The frame's margins change with the compositor and the
                // window state; the dialog grows when they leave the content
                // too little room.
                if (!sizeHolds())
                    fit();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool sizeHolds() const
    {
        const QSize needed = m_dialog->getMainLayout()->totalMinimumSize();
        return m_dialog->width() >= needed.width() && m_dialog->height() >= needed.height();
    }

    // The button's size at least \a base, and as much more as its caption
    // needs beyond the room the style leaves inside it.
    static QSize fittedButtonSize(QPushButton *button, const QSize &base)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = QRect(QPoint(0, 0), base);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics = button->fontMetrics();
        // A little air on either side, so that the caption does not touch
        // the frame: half a line inside the frame, and never less than the
        // style's own margins across the button (a small font, as Qt 6 gives
        // by default, makes half a line the narrower).
        // An access key's '&' takes no room.
        QString shown = button->text();
        shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        const int advance = metrics.horizontalAdvance(shown);
        const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        const int wide = std::max(advance + metrics.height() / 2 - room.width(), advance + margins - base.width());
        const int tall = metrics.height() - room.height();
        return base + QSize(std::max(0, wide), std::max(0, tall));
    }

    static constexpr int dialogWidth = 630;
    static constexpr int dialogHeight = 525;
    static constexpr int colorTitleBarHeight = 32;
    static constexpr int titleLabelHeight = 20;
    static constexpr int panelHeight = 122;
    static constexpr int htmlEditHeight = 30;
    static constexpr int bottomBarHeight = 50;
    static constexpr int buttonBaseHeight = 30;

    FramelessDialog *m_dialog;
    TitleBar *m_titleBar;
    QWidget *m_panel;
    QWidget *m_bottomBar;
    QVector<Button> m_buttons;
};

} // namespace

class ColorDialogPrivate : public FramelessDialogPrivate
{
public:
    QLabel *basicLabel = nullptr;
    ColorWellArray *basicArray = nullptr;
    QLabel *customLabel = nullptr;
    ColorWellArray *customArray = nullptr;
    ColorPicker *picker = nullptr;
    ColorLuminancePicker *strip = nullptr;
    ColorShower *panel = nullptr;
    QRgb basicTable[BasicRows * BasicCols] = {};
    QRgb customTable[CustomCount] = {};
    std::unique_ptr<ColorStore> store;
    QColorDialog::ColorDialogOptions options;
};

QColor ColorDialog::getColor(const QColor &initial, QWidget *parent)
{
    return getColor(initial, parent, QString());
}

QColor ColorDialog::getColor(const QColor &initial, QWidget *parent, const QString &title,
                             QColorDialog::ColorDialogOptions options)
{
    ColorDialog dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setOptions(options);
    // The alpha field starts at the initial colour's alpha.
    dialog.setCurrentColor(initial);
    dialog.exec();
    if (m_selectedColor.isValid() && !options.testFlag(QColorDialog::ShowAlphaChannel))
        m_selectedColor.setAlpha(255);
    return m_selectedColor;
}

namespace {

QString &customColorsPathOverride()
{
    static QString path;
    return path;
}

QString besideExecutable()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + ColorStore::fileName();
}

} // namespace

QString ColorDialog::customColorsFilePath()
{
    const QString &path = customColorsPathOverride();
    if (!path.isNull())
        return path;
    // An installed application's folder is seldom writable by its user.
    const QString exeDir = QCoreApplication::applicationDirPath();
    return ColorStore::defaultPath(exeDir, QFileInfo(exeDir).isWritable(),
                                   QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

void ColorDialog::setCustomColorsFilePath(const QString &path)
{
    customColorsPathOverride() = path;
}

namespace {

// Keeps the dialog's own Tab order. The frameless dialog puts its content
// before its bottom buttons in the focus chain whenever it is shown; the
// order is put back right after that, when the dialog has been shown.
class TabOrderKeeper : public QObject
{
public:
    TabOrderKeeper(QWidget *dialog, const QList<QWidget *> &order)
        : QObject(dialog)
        , m_order(order)
    {
        apply();
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply()
    {
        for (int i = 1; i < m_order.size(); ++i)
            QWidget::setTabOrder(m_order.at(i - 1), m_order.at(i));
    }

    QList<QWidget *> m_order;
};

} // namespace

ColorDialog::ColorDialog(QColor initial, QWidget *parent)
    : FramelessDialog(*new ColorDialogPrivate, parent, Qt::WindowFlags())
{
    Q_D(ColorDialog);
    // Its texts are written in Chinese: the user's catalogue must be in
    // before they are looked up, also where a static link dropped the
    // library's startup function.
    installUserTranslation();
    setProperty("isColorEditDialog", true);
    setWindowTitle(tr("颜色编辑器"));
    setWindowTitleAlignment(Qt::AlignCenter);
    setMinButtonVisible(false);
    setMaxButtonVisible(false);
    setDialogResizable(false);
    setDialogtMovable(true);

    m_titleBar->setTitleButtonVisible(TitleBar::LogoButton, false);
    m_titleBar->setFixedHeight(32);
    m_titleBar->titleLabel()->setFixedHeight(20);

    setFixedSize(630, 525);

    initData();
    initUI();
    initConnect();
    // The keyboard starts at the first table, as QColorDialog's does, and
    // Tab follows the layout: the tables, the panel's fields, then the
    // bottom bar from left to right.
    QList<QWidget *> order = {d->basicArray, d->customArray};
    order << d->panel->fields();
    order << m_applyButton << m_okButton << m_cancelButton;
    new TabOrderKeeper(this, order);
    d->basicArray->setFocus();
    new TextFit(this, m_titleBar, d->panel, m_bottomBar,
                {{m_applyButton, QSize(148, 30)}, {m_okButton, QSize(70, 30)}, {m_cancelButton, QSize(70, 30)}});

    setInitColor(initial);
    setApplyButtonVisible(true);
}

ColorDialog::~ColorDialog()
{
    Q_D(ColorDialog);
    if (d->store)
        d->store->save(d->customTable);
}

void ColorDialog::initData()
{
    Q_D(ColorDialog);
    static const int redGreenLevels[4] = {0, 85, 170, 255};
    static const int blueLevels[3] = {0, 127, 255};
    int n = 0;
    for (int g : redGreenLevels) {
        for (int r : redGreenLevels) {
            for (int b : blueLevels)
                d->basicTable[n++] = qRgb(r, g, b);
        }
    }

    std::fill(std::begin(d->customTable), std::end(d->customTable), 0xffffffffu);

    const QString path = customColorsFilePath();
    const QString readPath = customColorsPathOverride().isNull() ? ColorStore::readPathFor(path, besideExecutable())
                                                                 : path;
    d->store.reset(new ColorStore(path, readPath));
    d->store->read(d->customTable);
}

void ColorDialog::initUI()
{
    Q_D(ColorDialog);
    setHorizontalLineHeight(1);

    // A caption above a grid that starts with no current or selected cell.
    auto grid = [this](QLabel *&label, const QString &caption, ColorWellArray *&array, int rows, int cols,
                       QRgb *table, const QSize &size) {
        label = new QLabel(caption, this);
        array = new ColorWellArray(rows, cols, table, this);
        label->setBuddy(array);
        array->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        array->setFixedSize(size);
        array->setCurrentCell(-1, -1);
        array->setSelectedCell(-1, -1);
        auto *layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        layout->addWidget(label);
        layout->addWidget(array);
        return layout;
    };
    QVBoxLayout *basicLayout = grid(d->basicLabel, tr("基本颜色(&B)"), d->basicArray, BasicRows, BasicCols,
                                    d->basicTable, QSize(280, 185));
    QVBoxLayout *customLayout = grid(d->customLabel, tr("自定义颜色(&C)"), d->customArray, CustomRows, CustomCols,
                                     d->customTable, QSize(280, 60));
    // Screen readers name the tables without the access key, as
    // QColorDialog's are named.
    d->basicArray->setAccessibleName(tr("基本颜色"));
    d->customArray->setAccessibleName(tr("自定义颜色"));

    auto *leftLayout = new QVBoxLayout;
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addLayout(basicLayout);
    leftLayout->addStretch();
    leftLayout->addLayout(customLayout);

    d->picker = new ColorPicker(this);
    d->strip = new ColorLuminancePicker(this);
    auto *pickerLayout = new QHBoxLayout;
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->setSpacing(11);
    pickerLayout->addWidget(d->picker);
    pickerLayout->addWidget(d->strip);

    d->panel = new ColorShower(this);
    d->panel->setFixedHeight(122);

    auto *rightLayout = new QVBoxLayout;
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addLayout(pickerLayout);
    rightLayout->addStretch();
    rightLayout->addWidget(d->panel);

    auto *mainLayout = new QHBoxLayout;
    mainLayout->setSpacing(16);
    mainLayout->setContentsMargins(14, 25, 14, 25);
    mainLayout->addLayout(leftLayout);
    mainLayout->addLayout(rightLayout);
    setLayout(mainLayout);

    initBottomBtn();
}

void ColorDialog::initBottomBtn()
{
    m_bottomLayout->removeWidget(m_applyButton);
    m_bottomLayout->removeWidget(m_okButton);
    m_bottomLayout->removeWidget(m_cancelButton);

    m_applyButton->setFixedSize(148, 30);
    m_applyButton->setText(tr("添加到自定义颜色(&A)"));
    m_applyButton->setAccessibleName(tr("添加到自定义颜色"));
    m_applyButton->setProperty("class", QStringLiteral("Active"));
    m_okButton->setFixedSize(70, 30);
    m_okButton->setText(tr("确定"));
    m_okButton->setProperty("class", QStringLiteral("Active"));
    m_cancelButton->setFixedSize(70, 30);
    m_cancelButton->setText(tr("取消"));
    m_cancelButton->setProperty("class", QStringLiteral("NoActive"));

    m_bottomBar->setFixedHeight(50);
    m_bottomLayout->setSpacing(24);
    m_bottomLayout->setContentsMargins(0, 0, 20, 0);
    m_bottomLayout->addStretch();
    m_bottomLayout->addWidget(m_applyButton);
    m_bottomLayout->addWidget(m_okButton);
    m_bottomLayout->addSpacing(2);
    m_bottomLayout->addWidget(m_cancelButton);
}

void ColorDialog::initConnect()
{
    Q_D(ColorDialog);
    connect(d->picker, SIGNAL(newCol(int, int)), d->strip, SLOT(setCol(int, int)));
    connect(d->strip, &ColorLuminancePicker::newHsv, this,
            [d](int h, int s, int v) { d->panel->setRgb(QColor::fromHsv(h, s, v).rgb()); });
    connect(d->panel, &ColorShower::newCol, this, [d](QRgb rgb) {
        int h, s, v;
        QColor(rgb).getHsv(&h, &s, &v);
        d->picker->setCol(h, s);
        d->strip->setCol(h, s, v);
    });
    // Positions outside a grid (possible in a mirrored layout) have no table entry.
    connect(d->basicArray, &WellArray::currentChanged, this, [this, d](int row, int col) {
        if (d->basicArray->isValidCell(row, col))
            loadColor(QColor(d->basicTable[col * BasicRows + row]));
    });
    connect(d->customArray, &WellArray::currentChanged, this, [this, d](int row, int col) {
        if (d->customArray->isValidCell(row, col))
            loadColor(QColor(d->customTable[col * CustomRows + row]));
    });
    // Space picks a cell's colour again, also after the panel was edited.
    connect(d->basicArray, &WellArray::activated, this,
            [this, d](int row, int col) { loadColor(QColor(d->basicTable[col * BasicRows + row])); });
    connect(d->customArray, &WellArray::activated, this,
            [this, d](int row, int col) { loadColor(QColor(d->customTable[col * CustomRows + row])); });
    connect(d->panel, &ColorShower::currentColorChanged, this, [this](QColor color) {
        if (!testOption(QColorDialog::ShowAlphaChannel))
            color.setAlpha(255);
        Q_EMIT currentColorChanged(color);
    });
    connect(m_applyButton, &QPushButton::clicked, this, &ColorDialog::addToCustom);
    connect(m_okButton, &QPushButton::clicked, this, [d] { m_selectedColor = d->panel->currentColor(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [] { m_selectedColor = QColor(); });
    connect(m_titleBar->titleButton(TitleBar::CloseButton), &QToolButton::clicked, this,
            [] { m_selectedColor = QColor(); });
    // Escape, close events and the application's own done(), accept() or
    // hide() end the dialog without the OK button: none of them may leave the
    // previous dialog's result behind. OK's own slot runs after the accept()
    // it triggers, so its colour is what stays.
    connect(this, &QDialog::finished, this, [] { m_selectedColor = QColor(); });
    installEventFilter(new ResultReset(this));
}

void ColorDialog::setInitColor(const QColor &color)
{
    Q_D(ColorDialog);
    loadColor(color);
    if (testOption(QColorDialog::ShowAlphaChannel))
        d->panel->setAlpha(color.alpha());
}

void ColorDialog::loadColor(const QColor &color)
{
    Q_D(ColorDialog);
    d->picker->setCol(color.hue(), color.saturation());
    d->strip->setCol(color.hue(), color.saturation(), color.value());
    // The choosers take the colour opaque.
    d->panel->setRgb(color.rgb());
}

void ColorDialog::setCurrentColor(const QColor &color)
{
    setInitColor(color);
}

QColor ColorDialog::currentColor() const
{
    Q_D(const ColorDialog);
    QColor color = d->panel->currentColor();
    if (!testOption(QColorDialog::ShowAlphaChannel))
        color.setAlpha(255);
    return color;
}

void ColorDialog::setOptions(QColorDialog::ColorDialogOptions options)
{
    Q_D(ColorDialog);
    const QColorDialog::ColorDialogOptions changed = d->options ^ options;
    d->options = options;
    if (changed.testFlag(QColorDialog::ShowAlphaChannel)) {
        const bool alpha = options.testFlag(QColorDialog::ShowAlphaChannel);
        d->panel->setAlphaVisible(alpha);
        // Hidden, the field stays at 0 (the panel's colours made from red,
        // green and blue carry it); shown, it starts opaque.
        d->panel->setAlpha(alpha ? 255 : 0);
    }
    if (changed.testFlag(QColorDialog::NoButtons)) {
        const bool buttons = !options.testFlag(QColorDialog::NoButtons);
        setOKButtonVisible(buttons);
        setCancelButtonVisible(buttons);
        // A hidden default button would still take Return.
        setOKButtonDefault(buttons);
    }
}

QColorDialog::ColorDialogOptions ColorDialog::options() const
{
    Q_D(const ColorDialog);
    return d->options;
}

void ColorDialog::setOption(QColorDialog::ColorDialogOption option, bool on)
{
    Q_D(ColorDialog);
    QColorDialog::ColorDialogOptions options = d->options;
    options.setFlag(option, on);
    setOptions(options);
}

bool ColorDialog::testOption(QColorDialog::ColorDialogOption option) const
{
    Q_D(const ColorDialog);
    return d->options.testFlag(option);
}

void ColorDialog::moveNextPos(int &row, int &col)
{
    // What is no cell goes on to the first one, as the add button takes it.
    if (row < 0 || row >= CustomRows || col < 0 || col >= CustomCols) {
        row = col = 0;
        return;
    }
    if (++row == CustomRows) {
        row = 0;
        ++col;
    }
    if (col == CustomCols)
        col = 0;
}

void ColorDialog::addToCustom()
{
    Q_D(ColorDialog);
    int row = d->customArray->selectedRow();
    int col = d->customArray->selectedColumn();
    // Every dialog opens with no custom cell selected: the first press fills
    // the first cell.
    if (!d->customArray->isValidCell(row, col))
        row = col = 0;
    d->customTable[col * CustomRows + row] = d->panel->currentRgb();
    d->customArray->update(d->customArray->cellRect(row, col));
    moveNextPos(row, col);
    d->customArray->setSelectedCell(row, col);
}

} // namespace Widgets
} // namespace HX
