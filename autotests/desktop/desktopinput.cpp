// SPDX-License-Identifier: MIT
// The pointer, the keyboard and the screen picture of a Wayland desktop that
// shows its output on no X display: GNOME Shell (mutter's RemoteDesktop and
// ScreenCast interfaces, the Shell's screenshot and Eval) or KWin (its
// fake-input protocol, its screenshot interface and its scripting).
//
//   hx_desktop_input serve gnome|kwin WIDTHxHEIGHT
//       holds the input session open, and serves the commands below on the
//       session bus as org.hxwidgets.DesktopTest, until it is ended
//   hx_desktop_input COMMAND [ARGS...]
//       hands one command to that server, prints what it answers and exits 0,
//       or prints its error and exits 1
//
// The commands are xdotool's, as far as the desktop tests use them:
// mousemove X Y, mousedown B, mouseup B, click [--repeat N] [--delay MS] B,
// key KEYS..., keydown KEYS, keyup KEYS, type [--delay MS] TEXT (KEYS as
// xdotool spells them: "ctrl+a", "super+shift+m", "Escape"); and three of
// their own: ping; screenshot, which writes the output's picture (PNG) to
// standard output; windows, which prints one line "X Y WIDTH HEIGHT TITLE"
// for each normal window the compositor shows, its frame as it reports it.
//
// A session of mutter's ends with the connection that opened it, and the
// buttons it pressed are let go with it: a drag needs the one session from
// the press to the release, hence the server.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <xkbcommon/xkbcommon.h>

#ifdef HX_HAVE_FAKE_INPUT
#    include "fake-input-client-protocol.h"
#    include <wayland-client.h>
#endif

#include <cerrno>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <poll.h>
#include <memory>
#include <unistd.h>

namespace {

const QString serviceName = QStringLiteral("org.hxwidgets.DesktopTest");
const QString servicePath = QStringLiteral("/");

// Linux input event codes of the buttons xdotool numbers 1, 2 and 3.
constexpr quint32 buttonLeft = 0x110;
constexpr quint32 buttonRight = 0x111;
constexpr quint32 buttonMiddle = 0x112;

QString failed(const QString &what, const QDBusMessage &reply)
{
    return what + QStringLiteral(": ") + reply.errorMessage();
}

// What a desktop has to offer the commands.
class Backend
{
public:
    virtual ~Backend() = default;
    // Null when it is ready, else what failed.
    virtual QString start(const QSize &output) = 0;
    virtual bool motionTo(double x, double y) = 0;
    virtual bool button(quint32 code, bool pressed) = 0;
    virtual bool keysym(xkb_keysym_t sym, bool pressed) = 0;
    // Writes the output's picture as PNG to \a file; null, or what failed.
    virtual QString screenshot(const QString &file) = 0;
    // "X Y WIDTH HEIGHT TITLE" lines, or a null string.
    virtual QString windows() = 0;
    // What a script of the compositor's handed back.
    virtual void report(const QString &) {}
};

// GNOME Shell: mutter's RemoteDesktop session takes the input; absolute
// motion needs a ScreenCast stream of the session's own (an area as large as
// the output, so that its coordinates are the output's), which PipeWire
// carries; the Shell itself answers the rest (--unsafe-mode).
class GnomeBackend : public Backend
{
public:
    QString start(const QSize &output) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("CreateSession")));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return failed(QStringLiteral("RemoteDesktop.CreateSession"), reply);
        m_session = reply.arguments().value(0).value<QDBusObjectPath>().path();
        QDBusInterface properties(QStringLiteral("org.gnome.Mutter.RemoteDesktop"), m_session,
                                  QStringLiteral("org.freedesktop.DBus.Properties"), bus);
        reply = properties.call(QStringLiteral("Get"), QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"),
                                QStringLiteral("SessionId"));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return failed(QStringLiteral("the session's id"), reply);
        const QString id = reply.arguments().value(0).value<QDBusVariant>().variant().toString();

        QDBusInterface screenCast(QStringLiteral("org.gnome.Mutter.ScreenCast"),
                                  QStringLiteral("/org/gnome/Mutter/ScreenCast"),
                                  QStringLiteral("org.gnome.Mutter.ScreenCast"), bus);
        reply = screenCast.call(QStringLiteral("CreateSession"),
                                QVariantMap{{QStringLiteral("remote-desktop-session-id"), id}});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return failed(QStringLiteral("ScreenCast.CreateSession"), reply);
        const QString castSession = reply.arguments().value(0).value<QDBusObjectPath>().path();
        QDBusInterface cast(QStringLiteral("org.gnome.Mutter.ScreenCast"), castSession,
                            QStringLiteral("org.gnome.Mutter.ScreenCast.Session"), bus);
        reply = cast.call(QStringLiteral("RecordArea"), 0, 0, output.width(), output.height(), QVariantMap());
        if (reply.type() != QDBusMessage::ReplyMessage)
            return failed(QStringLiteral("ScreenCast.RecordArea"), reply);
        m_stream = reply.arguments().value(0).value<QDBusObjectPath>();

        reply = session(QStringLiteral("Start"), {});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return failed(QStringLiteral("RemoteDesktop.Session.Start"), reply);
        return addDevices();
    }

    bool motionTo(double x, double y) override
    {
        return ok(session(QStringLiteral("NotifyPointerMotionAbsolute"), {m_stream.path(), x, y}));
    }
    bool button(quint32 code, bool pressed) override
    {
        return ok(session(QStringLiteral("NotifyPointerButton"), {int(code), pressed}));
    }
    bool keysym(xkb_keysym_t sym, bool pressed) override
    {
        return ok(session(QStringLiteral("NotifyKeyboardKeysym"), {uint(sym), pressed}));
    }

    QString screenshot(const QString &file) override
    {
        QDBusInterface shot(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell/Screenshot"),
                            QStringLiteral("org.gnome.Shell.Screenshot"), QDBusConnection::sessionBus());
        const QDBusMessage reply = shot.call(QStringLiteral("Screenshot"), false, false, file);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return failed(QStringLiteral("Shell.Screenshot"), reply);
        if (!reply.arguments().value(0).toBool())
            return QStringLiteral("Shell.Screenshot refused");
        return QString();
    }

    QString windows() override
    {
        return eval(QStringLiteral("global.get_window_actors().map(a => a.meta_window)"
                                   ".filter(w => w.get_window_type() != Meta.WindowType.DESKTOP)"
                                   ".map(w => { const r = w.get_frame_rect(); return [r.x, r.y, r.width, "
                                   "r.height, w.get_title()].join(' '); })"
                                   ".join('\\n')"));
    }

private:
    // The value of a script the Shell runs, where it is a string; a null
    // string where the script failed.
    static QString eval(const QString &script)
    {
        QDBusInterface shell(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                             QStringLiteral("org.gnome.Shell"), QDBusConnection::sessionBus());
        const QDBusMessage reply = shell.call(QStringLiteral("Eval"), script);
        if (reply.type() != QDBusMessage::ReplyMessage || !reply.arguments().value(0).toBool())
            return QString();
        // Eval answers with the value as JSON: here a string.
        QString text = reply.arguments().value(1).toString();
        if (text.size() >= 2 && text.startsWith(QLatin1Char('"')))
            text = text.mid(1, text.size() - 2);
        return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"))
            .replace(QStringLiteral("\\\""), QStringLiteral("\""));
    }

    // A session's keyboard and pointer join the seat at their first event,
    // and a headless Shell has no other: until then the seat offers its
    // clients no keyboard (or pointer), and the event that adds it reaches
    // none of them. Keys sent while a client's popup held the seat gave it
    // no keyboard at all: a menu opened by the first click of a run never saw
    // its Escape. One event of each, which changes nothing, before any test
    // client connects, and the seat's list read back until both are there.
    QString addDevices()
    {
        if (!ok(session(QStringLiteral("NotifyKeyboardKeysym"), {uint(XKB_KEY_Shift_L), true}))
            || !ok(session(QStringLiteral("NotifyKeyboardKeysym"), {uint(XKB_KEY_Shift_L), false}))
            || !ok(session(QStringLiteral("NotifyPointerMotionRelative"), {0.0, 0.0})))
            return QStringLiteral("the session's first events failed");
        const QString bothListed = QStringLiteral(
            "const C = imports.gi.Clutter; const types = C.get_default_backend().get_default_seat().list_devices()"
            ".filter(d => d.get_device_mode() != C.InputMode.LOGICAL).map(d => d.get_device_type()); "
            "types.includes(C.InputDeviceType.KEYBOARD_DEVICE) && types.includes(C.InputDeviceType.POINTER_DEVICE)");
        for (int tries = 0; tries < 100; ++tries) {
            if (eval(bothListed) == QLatin1String("true"))
                return QString();
            QThread::msleep(100);
        }
        return QStringLiteral("the seat did not list the session's keyboard and pointer");
    }

    QDBusMessage session(const QString &method, const QVariantList &arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), m_session,
            QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call);
    }
    static bool ok(const QDBusMessage &reply)
    {
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        std::fprintf(stderr, "hx_desktop_input: %s\n", qPrintable(reply.errorMessage()));
        return false;
    }

    QString m_session;
    QDBusObjectPath m_stream;
};

#ifdef HX_HAVE_FAKE_INPUT
// Where each key symbol is on the keyboard KWin starts with (its default
// layout, xkbcommon's defaults), and whether it takes Shift: KWin's fake
// keyboard sends key codes, not symbols.
class Keyboard
{
public:
    Keyboard()
    {
        m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names{};
        m_keymap = m_context ? xkb_keymap_new_from_names(m_context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
        if (!m_keymap)
            return;
        for (xkb_keycode_t code = xkb_keymap_max_keycode(m_keymap); code >= xkb_keymap_min_keycode(m_keymap);
             --code) {
            for (xkb_level_index_t level = 0; level < 2; ++level) {
                const xkb_keysym_t *syms = nullptr;
                const int count = xkb_keymap_key_get_syms_by_level(m_keymap, code, 0, level, &syms);
                for (int i = 0; i < count; ++i) {
                    // The lowest code and level win: the main keys, not the keypad's.
                    m_keys.insert(syms[i], Key{code, level == 1});
                }
            }
            if (code == 0)
                break;
        }
    }
    ~Keyboard()
    {
        xkb_keymap_unref(m_keymap);
        xkb_context_unref(m_context);
    }
    struct Key
    {
        xkb_keycode_t code = 0;
        bool shifted = false;
    };
    // Code 0 where the layout has no such key.
    Key find(xkb_keysym_t sym) const { return m_keys.value(sym); }

private:
    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    QHash<xkb_keysym_t, Key> m_keys;
};

// KWin: its fake-input protocol takes the input (KWin grants it only with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS set); its screenshot interface the
// picture (KWIN_SCREENSHOT_NO_PERMISSION_CHECKS), its scripting the windows.
class KWinBackend : public Backend
{
public:
    ~KWinBackend() override
    {
        if (m_fake)
            org_kde_kwin_fake_input_destroy(m_fake);
        if (m_registry)
            wl_registry_destroy(m_registry);
        if (m_display)
            wl_display_disconnect(m_display);
    }

    QString start(const QSize &) override
    {
        m_display = wl_display_connect(nullptr);
        if (!m_display)
            return QStringLiteral("no Wayland display");
        m_registry = wl_display_get_registry(m_display);
        static const wl_registry_listener listener{
            [](void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
                auto *self = static_cast<KWinBackend *>(data);
                if (qstrcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
                    self->m_fake = static_cast<org_kde_kwin_fake_input *>(
                        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
                }
            },
            [](void *, wl_registry *, uint32_t) {},
        };
        wl_registry_add_listener(m_registry, &listener, this);
        if (wl_display_roundtrip(m_display) < 0 || !m_fake)
            return QStringLiteral("KWin offers no fake input (version 4)");
        org_kde_kwin_fake_input_authenticate(m_fake, "hx desktop tests", "drives the desktop tests' pointer");
        if (wl_display_roundtrip(m_display) < 0)
            return QStringLiteral("the fake input's connection broke");
        return QString();
    }

    bool motionTo(double x, double y) override
    {
        org_kde_kwin_fake_input_pointer_motion_absolute(m_fake, wl_fixed_from_double(x), wl_fixed_from_double(y));
        return wl_display_roundtrip(m_display) >= 0;
    }
    bool button(quint32 code, bool pressed) override
    {
        org_kde_kwin_fake_input_button(m_fake, code,
                                       pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        return wl_display_roundtrip(m_display) >= 0;
    }
    bool keysym(xkb_keysym_t sym, bool pressed) override
    {
        const Keyboard::Key key = m_keyboard.find(sym);
        if (!key.code)
            return false;
        const Keyboard::Key shift = m_keyboard.find(XKB_KEY_Shift_L);
        // xkb numbers keys 8 above the kernel's codes, which KWin takes.
        if (key.shifted && pressed)
            org_kde_kwin_fake_input_keyboard_key(m_fake, shift.code - 8, WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(
            m_fake, key.code - 8, pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        if (key.shifted && !pressed)
            org_kde_kwin_fake_input_keyboard_key(m_fake, shift.code - 8, WL_KEYBOARD_KEY_STATE_RELEASED);
        return wl_display_roundtrip(m_display) >= 0;
    }

    QString screenshot(const QString &file) override
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return QStringLiteral("no pipe");
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureWorkspace"));
        call.setArguments({QVariantMap{{QStringLiteral("native-resolution"), true}},
                           QVariant::fromValue(QDBusUnixFileDescriptor(fds[1]))});
        QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
        ::close(fds[1]);
        // KWin answers with the picture's size, then writes its pixels from
        // a thread of its own, and keeps the pipe open a while after.
        pending.waitForFinished();
        const QDBusMessage reply = pending.reply();
        const QVariantMap results = qdbus_cast<QVariantMap>(reply.arguments().value(0));
        const int width = results.value(QStringLiteral("width")).toInt();
        const int height = results.value(QStringLiteral("height")).toInt();
        const int stride = results.value(QStringLiteral("stride")).toInt();
        const auto format = QImage::Format(results.value(QStringLiteral("format")).toInt());
        QByteArray pixels;
        if (reply.type() == QDBusMessage::ReplyMessage) {
            char buffer[65536];
            pollfd readable{fds[0], POLLIN, 0};
            while (pixels.size() < qint64(stride) * height && ::poll(&readable, 1, 10000) > 0) {
                const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
                if (got > 0)
                    pixels.append(buffer, int(got));
                else if (got == 0 || errno != EINTR)
                    break;
            }
        }
        ::close(fds[0]);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return failed(QStringLiteral("ScreenShot2.CaptureWorkspace"), reply);
        if (width <= 0 || height <= 0 || qint64(stride) * height > pixels.size())
            return QStringLiteral("KWin handed over too few pixels");
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), width, height, stride, format);
        return image.save(file, "PNG") ? QString() : QStringLiteral("could not write ") + file;
    }

    // A script of KWin's own lists them, and hands the list back to this
    // server over the bus (Report), while the call waits for it.
    QString windows() override
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("windows.js"));
        QFile script(file);
        if (!script.open(QIODevice::WriteOnly))
            return QString();
        script.write("callDBus('org.hxwidgets.DesktopTest', '/', 'org.hxwidgets.DesktopTest', 'Report',\n"
                     "    workspace.clientList().filter(w => w.normalWindow || w.dialog)\n"
                     "        .map(w => [w.frameGeometry.x, w.frameGeometry.y, w.frameGeometry.width,\n"
                     "                   w.frameGeometry.height, w.caption].join(' ')).join('\\n'));\n");
        script.close();
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString plugin = QStringLiteral("hx-windows-%1").arg(++m_scripts);
        QDBusInterface scripting(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                 QStringLiteral("org.kde.kwin.Scripting"), bus);
        const QDBusReply<int> id = scripting.call(QStringLiteral("loadScript"), file, plugin);
        if (!id.isValid() || id.value() < 0)
            return QString();
        m_report = QString();
        QString list;
        // Runs the scripts loaded and not yet running: this one.
        if (scripting.call(QStringLiteral("start")).type() == QDBusMessage::ReplyMessage) {
            QEventLoop loop;
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            m_reported = [&] { loop.quit(); };
            loop.exec();
            m_reported = nullptr;
            list = m_report;
        }
        scripting.call(QStringLiteral("unloadScript"), plugin);
        return list;
    }
    void report(const QString &list) override
    {
        m_report = list;
        if (m_reported)
            m_reported();
    }

private:
    int m_scripts = 0;
    QString m_report;
    std::function<void()> m_reported;
    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    org_kde_kwin_fake_input *m_fake = nullptr;
    Keyboard m_keyboard;
};
#endif

// The server: one method, Run, takes a command and its arguments.
class Server : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.hxwidgets.DesktopTest")

public:
    explicit Server(Backend *backend)
        : m_backend(backend)
    {
    }

public Q_SLOTS:
    QString Run(const QStringList &command)
    {
        QString error;
        const QString answer = run(command, &error);
        if (!error.isNull())
            sendErrorReply(QDBusError::Failed, error);
        return answer;
    }
    void Report(const QString &text) { m_backend->report(text); }

private:
    QString run(QStringList arguments, QString *error)
    {
        const QString name = arguments.isEmpty() ? QString() : arguments.takeFirst();
        int repeat = 1;
        int delay = 12;
        while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--"))) {
            const QString option = arguments.takeFirst();
            const int value = arguments.isEmpty() ? -1 : arguments.takeFirst().toInt();
            if (option == QLatin1String("--repeat"))
                repeat = value;
            else if (option == QLatin1String("--delay"))
                delay = value;
            else
                return fail(error, QStringLiteral("unknown option ") + option);
        }
        if (name == QLatin1String("ping"))
            return QStringLiteral("pong");
        if (name == QLatin1String("mousemove") && arguments.size() == 2) {
            if (!m_backend->motionTo(arguments.at(0).toDouble(), arguments.at(1).toDouble()))
                return fail(error, QStringLiteral("the motion failed"));
            return QString(QLatin1String(""));
        }
        if ((name == QLatin1String("mousedown") || name == QLatin1String("mouseup") || name == QLatin1String("click"))
            && arguments.size() == 1) {
            const int number = arguments.at(0).toInt();
            const quint32 code = number == 1   ? buttonLeft
                                 : number == 2 ? buttonMiddle
                                 : number == 3 ? buttonRight
                                               : 0;
            if (!code)
                return fail(error, QStringLiteral("no such button"));
            bool done = true;
            if (name == QLatin1String("click")) {
                for (int i = 0; i < repeat && done; ++i) {
                    if (i > 0)
                        QThread::msleep(delay);
                    done = m_backend->button(code, true) && m_backend->button(code, false);
                }
            } else {
                done = m_backend->button(code, name == QLatin1String("mousedown"));
            }
            return done ? QString(QLatin1String("")) : fail(error, QStringLiteral("the button failed"));
        }
        if ((name == QLatin1String("key") || name == QLatin1String("keydown") || name == QLatin1String("keyup"))
            && !arguments.isEmpty()) {
            for (const QString &chord : arguments) {
                QVector<xkb_keysym_t> syms;
                for (const QString &part : chord.split(QLatin1Char('+'))) {
                    const xkb_keysym_t sym = keysymOf(part);
                    if (sym == XKB_KEY_NoSymbol)
                        return fail(error, QStringLiteral("no such key: ") + part);
                    syms.append(sym);
                }
                bool done = true;
                if (name != QLatin1String("keyup")) {
                    for (xkb_keysym_t sym : syms)
                        done = done && m_backend->keysym(sym, true);
                }
                if (name != QLatin1String("keydown")) {
                    for (int i = syms.size() - 1; i >= 0; --i)
                        done = done && m_backend->keysym(syms.at(i), false);
                }
                if (!done)
                    return fail(error, QStringLiteral("the key failed"));
                QThread::msleep(delay);
            }
            return QString(QLatin1String(""));
        }
        if (name == QLatin1String("type") && arguments.size() == 1) {
            for (const uint code : arguments.at(0).toUcs4()) {
                const xkb_keysym_t sym = xkb_utf32_to_keysym(code);
                if (sym == XKB_KEY_NoSymbol || !m_backend->keysym(sym, true) || !m_backend->keysym(sym, false))
                    return fail(error, QStringLiteral("could not type ") + QString::number(code, 16));
                QThread::msleep(delay);
            }
            return QString(QLatin1String(""));
        }
        if (name == QLatin1String("screenshot") && arguments.isEmpty()) {
            const QString file = m_folder.filePath(QStringLiteral("shot-%1.png").arg(++m_shots));
            const QString failure = m_backend->screenshot(file);
            if (!failure.isNull())
                return fail(error, failure);
            return file;
        }
        if (name == QLatin1String("windows") && arguments.isEmpty()) {
            const QString list = m_backend->windows();
            return list.isNull() ? fail(error, QStringLiteral("the compositor did not list its windows")) : list;
        }
        return fail(error,
                    QStringLiteral("unknown command: ") + (QStringList{name} + arguments).join(QLatin1Char(' ')));
    }

    static QString fail(QString *error, const QString &message)
    {
        *error = message;
        return QString();
    }

    // xdotool's names of the modifiers, and X's names of the rest.
    static xkb_keysym_t keysymOf(const QString &name)
    {
        static const QHash<QString, QString> aliases{
            {QStringLiteral("ctrl"), QStringLiteral("Control_L")},
            {QStringLiteral("control"), QStringLiteral("Control_L")},
            {QStringLiteral("shift"), QStringLiteral("Shift_L")},
            {QStringLiteral("alt"), QStringLiteral("Alt_L")},
            {QStringLiteral("super"), QStringLiteral("Super_L")},
            {QStringLiteral("meta"), QStringLiteral("Super_L")},
        };
        const QString spelt = aliases.value(name.toLower(), name);
        xkb_keysym_t sym = xkb_keysym_from_name(spelt.toUtf8().constData(), XKB_KEYSYM_NO_FLAGS);
        if (sym == XKB_KEY_NoSymbol)
            sym = xkb_keysym_from_name(spelt.toUtf8().constData(), XKB_KEYSYM_CASE_INSENSITIVE);
        return sym;
    }

    Backend *m_backend;
    QTemporaryDir m_folder;
    int m_shots = 0;
};

int serve(const QString &desktop, const QString &size)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(size);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "hx_desktop_input: no output size\n");
        return 2;
    }
    std::unique_ptr<Backend> backend;
    if (desktop == QLatin1String("gnome"))
        backend = std::make_unique<GnomeBackend>();
#ifdef HX_HAVE_FAKE_INPUT
    if (desktop == QLatin1String("kwin"))
        backend = std::make_unique<KWinBackend>();
#endif
    if (!backend) {
        std::fprintf(stderr, "hx_desktop_input: unknown desktop %s\n", qPrintable(desktop));
        return 2;
    }
    const QString failure = backend->start(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    if (!failure.isNull()) {
        std::fprintf(stderr, "hx_desktop_input: %s\n", qPrintable(failure));
        return 1;
    }
    Server server(backend.get());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(servicePath, &server, QDBusConnection::ExportAllSlots)
        || !bus.registerService(serviceName)) {
        std::fprintf(stderr, "hx_desktop_input: could not take the name %s\n", qPrintable(serviceName));
        return 1;
    }
    return QCoreApplication::exec();
}

int client(const QStringList &command)
{
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, servicePath, serviceName, QStringLiteral("Run"));
    call.setArguments({command});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 30000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "hx_desktop_input: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    const QString answer = reply.arguments().value(0).toString();
    if (command.value(0) == QLatin1String("screenshot")) {
        QFile file(answer);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "hx_desktop_input: no picture at %s\n", qPrintable(answer));
            return 1;
        }
        const QByteArray png = file.readAll();
        file.remove();
        return std::fwrite(png.constData(), 1, size_t(png.size()), stdout) == size_t(png.size()) ? 0 : 1;
    }
    if (!answer.isEmpty())
        std::printf("%s\n", qPrintable(answer));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: hx_desktop_input serve gnome|kwin WIDTHxHEIGHT | COMMAND [ARGS...]\n");
        return 2;
    }
    if (arguments.first() == QLatin1String("serve"))
        return serve(arguments.value(1), arguments.value(2));
    return client(arguments);
}

#include "desktopinput.moc"
