// SPDX-License-Identifier: MIT
// What a screen reader reads of the library's windows and editors: the
// accessibility tree that Qt's AT-SPI bridge serves over the accessibility
// bus, read here as an assistive technology reads it. The test starts a
// session bus of its own and at-spi-bus-launcher on it, which starts the
// accessibility bus; hx_atspi_probe shows the windows with Qt's bridge on.
// Every process started for the run, including the accessibility bus and the
// registry that the launcher and the bus start, is ended by its PID.
#include "desktoptest.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

// The interface asked for names, roles and children, and the default that property() reads from.
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
// Used on two services: on the registry its children are the running applications, on the probe
// its children are the top-level windows.
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// One object of the tree as an assistive technology sees it.
struct Node
{
    // The bus name and the object path only address an object together, so each child keeps both
    // as its parent's reply gave them.
    QString service;
    QString path;
    // Index into m_nodes, not a bus path; -1 marks the application's root alone.
    int parent = -1;
    uint role = 0;
    QString roleName;
    QString name;
    // Counted while the children are read, not asked of the object, so it stays 0 when the
    // children cannot be read.
    int childCount = 0;
};

// The PIDs of the children of a process, from every thread's list.
QList<qint64> childrenOf(qint64 pid)
{
    // The kernel lists a child under the thread that started it, so reading the main thread's list
    // alone would miss children started by other threads.
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        // A thread may end between the listing and this open; its list is then passed over.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : file.readAll().split(' ')) {
            // The list ends with a space, so "812 815 " splits into "812", "815" and an empty
            // piece, which must not become PID 0.
            if (!child.trimmed().isEmpty())
                children << child.trimmed().toLongLong();
        }
    }
    return children;
}

// Whether a process has ended: gone, or a zombie its parent has not reaped.
bool ended(qint64 pid)
{
    // The state is read from /proc because these processes are not children of the test, which
    // therefore cannot wait for them.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The process name stands in parentheses and may itself hold spaces or parentheses, so the
    // last one closes it. In "812 (dbus-daemon) S 1" the state letter is two characters further
    // on.
    const int afterName = line.lastIndexOf(')');
    return afterName < 0 || line.mid(afterName + 2, 1) == "Z";
}

// Ends a process this run started, by its PID, and waits until it is gone.
void endProcess(qint64 pid)
{
    // kill() takes 0 and negative numbers for whole groups of processes, so such a PID must not
    // reach it.
    if (pid <= 0 || ended(pid))
        return;
    ::kill(pid_t(pid), SIGTERM);
    // SIGTERM gets five seconds, during which the test's event loop keeps running. After SIGKILL
    // there is no further wait.
    if (!QTest::qWaitFor([pid] { return ended(pid); }, 5000))
        ::kill(pid_t(pid), SIGKILL);
}

} // namespace

// initTestCase() sets up the buses and the probe and reads the tree once into m_nodes. Most cases
// only look into that snapshot; the last one sends keys to the live windows and follows the
// signals. Members are destroyed in reverse order, so the folder with the configuration and the
// sockets outlives the process objects.
class tst_DesktopAtspi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void windowNames_data();
    void windowNames();
    void messageBoxIsAnAlert();
    void titleBarButtonsAreNamed_data();
    void titleBarButtonsAreNamed();
    void addressEditorIsOneEditor();
    void focusedAddressReadsAsTheEditor();

public Q_SLOTS:
    // Receivers for bus signals, kept out of the private slots, where QtTest looks for its test
    // functions. They run whenever the event loop does, so also in the middle of a call().
    void stateChanged(const QDBusMessage &message);
    void textEvent(const QDBusMessage &message);

private:
    // Returns an error or an invalid message on failure, never throws or fails the test, so
    // callers check for ReplyMessage where it matters.
    QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {});
    QVariant property(const QString &service, const QString &path, const QString &name,
                      const QString &interface = accessibleInterface);
    QString textOf(const QString &service, const QString &path);
    void readTree();
    int topLevelShowing(const QString &title) const;
    QList<int> childrenOfNode(int node) const;
    int find(int under, const std::function<bool(const Node &)> &match) const;

    QTemporaryDir m_dir;
    QProcess m_sessionBus;
    QProcess m_launcher;
    QProcess m_probe;
    QString m_sessionAddress;
    QList<qint64> m_started; // by the launcher and the accessibility bus
    // Made only once the accessibility bus has told its address; null tells the cleanup that the
    // set-up did not get that far.
    std::unique_ptr<QDBusConnection> m_bus;
    // The bus name under which the probe's application is listed by the registry; empty until it
    // has been found.
    QString m_app;
    // In breadth-first order with the application's root at 0, so a parent's index is smaller than
    // its children's.
    QVector<Node> m_nodes;
    // Sender and path of the last object that reported gaining the focus.
    QString m_focusedService;
    QString m_focusedPath;
    QStringList m_textEvents; // "path kind offset text"
};

void tst_DesktopAtspi::initTestCase()
{
    DESKTOP_REQUIRE_PLATFORM("xcb");
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    // A skip here skips the whole run, yet cleanupTestCase() is still called and must cope with
    // nothing having been started.
    if (!QFile::exists(launcher) || QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("not installed: at-spi2-core (at-spi-bus-launcher) or dbus-daemon");
    QVERIFY(m_dir.isValid());

    // A session bus without service activation: nothing starts behind the
    // test's back but what the launcher starts itself.
    QFile config(m_dir.filePath(QStringLiteral("session.conf")));
    // The daemon picks a socket name of its own inside the temporary folder, so runs side by side
    // do not meet. The policy has to allow sending and owning names, as a bus refuses what no rule
    // allows.
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                     .arg(m_dir.path())
                     .toUtf8());
    // Closing writes out the buffered text; the daemon started next would otherwise read an empty
    // or partial configuration.
    config.close();
    // Without forking, the daemon stays the direct child of this QProcess, so that its state and
    // terminate() concern the bus itself. The address comes on standard output.
    m_sessionBus.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QVERIFY(m_sessionBus.waitForStarted());
    // A started process need not be listening yet; the printed address is the sign that it is.
    QVERIFY(QTest::qWaitFor([this] { return m_sessionBus.canReadLine(); }, 10000));
    m_sessionAddress = QString::fromLocal8Bit(m_sessionBus.readLine()).trimmed();
    QVERIFY(!m_sessionAddress.isEmpty());

    // Only the child processes get this environment. The test's own stays as it was, which is why
    // it connects by address below and not through QDBusConnection::sessionBus().
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    // The accessibility bus's socket goes below the runtime folder.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    m_launcher.setProcessEnvironment(env);
    // The option makes the launcher start the accessibility bus at once instead of on the first
    // request for its address.
    m_launcher.start(launcher, {QStringLiteral("--launch-immediately")});
    QVERIFY(m_launcher.waitForStarted());

    // A short-lived connection, needed only to ask the launcher for the address of the other bus.
    QDBusConnection session = QDBusConnection::connectToBus(m_sessionAddress, QStringLiteral("hx-session"));
    QVERIFY(session.isConnected());
    QString a11yAddress;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Until the launcher has taken its name on the bus this call returns an error, and the
            // wait simply asks again.
            const QDBusMessage reply = session.call(
                QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                               QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return false;
            a11yAddress = reply.arguments().constFirst().toString();
            return !a11yAddress.isEmpty();
        },
        10000));
    QDBusConnection::disconnectFromBus(QStringLiteral("hx-session"));
    m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(a11yAddress, QStringLiteral("hx-a11y")));
    QVERIFY(m_bus->isConnected());
    // Taken after the address has arrived, when the accessibility bus is surely running, and while
    // the launcher lives: once it ends, its children get another parent and can no longer be found
    // this way.
    m_started = childrenOf(m_launcher.processId());

    // As a screen reader does: ask for focus events, so that the bridge
    // sends them, and listen.
    for (const QString &event : {QStringLiteral("object:state-changed:focused"), QStringLiteral("focus:"),
                                 QStringLiteral("object:text-caret-moved"), QStringLiteral("object:text-changed")}) {
        // The empty list and the empty string set no limit to certain properties or to one
        // application.
        const QDBusMessage reply = call(QStringLiteral("org.a11y.atspi.Registry"),
                                        QStringLiteral("/org/a11y/atspi/registry"),
                                        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"),
                                        {event, QStringList(), QString()});
        // Checked here because a refused registration would otherwise show only much later, as a
        // wait for an event that never comes.
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    }
    // Empty service and path match every sender and object. The slot takes the whole message, as
    // the sender and the path are what tells which object it was. The connection is made before
    // the probe starts, so its early focus events are not missed.
    QVERIFY(m_bus->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                           QStringLiteral("StateChanged"), this, SLOT(stateChanged(QDBusMessage))));
    for (const QString &member : {QStringLiteral("TextCaretMoved"), QStringLiteral("TextChanged")})
        QVERIFY(m_bus->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), member, this,
                               SLOT(textEvent(QDBusMessage))));
    // The registry, started by the accessibility bus on the first call.
    const QDBusReply<uint> registry = m_bus->interface()->servicePid(QStringLiteral("org.a11y.atspi.Registry"));
    QVERIFY(registry.isValid());
    // The registry is a child of the accessibility bus, not of the launcher, so childrenOf() did
    // not list it. In front, it is ended before the bus that started it.
    m_started.prepend(registry.value());

    QProcessEnvironment probeEnv = env;
    // Qt otherwise turns its bridge on only when the desktop reports that an assistive technology
    // is in use.
    probeEnv.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    probeEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_probe.setProcessEnvironment(probeEnv);
    // Warnings on standard error must not mix with standard output, whose first line is compared
    // below.
    m_probe.setProcessChannelMode(QProcess::SeparateChannels);
    m_probe.start(QStringLiteral(HX_ATSPI_PROBE), {});
    QVERIFY(m_probe.waitForStarted());
    // Also ends when the probe has exited, so that a crash at start fails on the comparison at
    // once and not after twenty seconds.
    QVERIFY(QTest::qWaitFor([this] { return m_probe.canReadLine() || m_probe.state() != QProcess::Running; }, 20000));
    QCOMPARE(m_probe.readLine().trimmed(), QByteArray("ready"));

    // The probe's application among the registry's.
    QVERIFY(QTest::qWaitFor(
        [this] {
            // The probe registers its application in its own time, so the list is asked for again
            // until the name turns up.
            const QDBusMessage reply = call(QStringLiteral("org.a11y.atspi.Registry"), rootPath, accessibleInterface,
                                            QStringLiteral("GetChildren"));
            if (reply.type() != QDBusMessage::ReplyMessage)
                return false;
            // The reply is an array of pairs of bus name and object path, a type QtDBus has no
            // ready conversion for; it is taken apart by hand, in the order in which it was
            // written.
            const QDBusArgument children = reply.arguments().constFirst().value<QDBusArgument>();
            children.beginArray();
            while (!children.atEnd()) {
                QString service;
                QDBusObjectPath path;
                children.beginStructure();
                children >> service >> path;
                children.endStructure();
                if (property(service, path.path(), QStringLiteral("Name")).toString()
                    == QLatin1String("hx_atspi_probe"))
                    m_app = service;
            }
            children.endArray();
            return !m_app.isEmpty();
        },
        10000));
    readTree();
    // A guard against a tree that broke off early, which would make the later cases report missing
    // windows instead of the real cause.
    QVERIFY(m_nodes.size() > 20);
}

void tst_DesktopAtspi::cleanupTestCase()
{
    // Every step checks its own state first, since the set-up may have ended at any point.
    if (m_probe.state() != QProcess::NotRunning) {
        m_probe.terminate();
        if (!m_probe.waitForFinished(5000))
            m_probe.kill();
    }
    if (m_bus) {
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("hx-a11y"));
    }
    // What the launcher and the accessibility bus started, then the two
    // processes this test started: each by its PID.
    for (const qint64 pid : m_started)
        endProcess(pid);
    // The launcher is a client of the session bus, so it goes first and the bus last.
    for (QProcess *process : {&m_launcher, &m_sessionBus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            // Waits for the killed process too, so that the QProcess is not destroyed while its
            // process runs.
            process->waitForFinished();
        }
    }
}

QDBusMessage tst_DesktopAtspi::call(const QString &service, const QString &path, const QString &interface,
                                    const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // The probe answers from its event loop; this one keeps running too, for
    // the signals.
    QDBusPendingCall pending = m_bus->asyncCall(message, 5000);
    (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 6000);
    // The wait is longer than the call's own limit of 5000 ms, so a silent service normally ends
    // as an error reply. The default message is the fallback; its type is not ReplyMessage either.
    return pending.isFinished() ? pending.reply() : QDBusMessage();
}

QVariant tst_DesktopAtspi::property(const QString &service, const QString &path, const QString &name,
                                    const QString &interface)
{
    const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    // An invalid QVariant reads as an empty string or 0 in the callers, so a failed read fails
    // their comparisons with expected values.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QVariant();
    // Get returns the value wrapped in a variant, which is unwrapped here.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QString tst_DesktopAtspi::textOf(const QString &service, const QString &path)
{
    const QDBusMessage reply = call(service, path, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"),
                                    {0, -1});
    // The range from 0 to -1 asks for the whole text. A failed call gives an empty string, the
    // same as an empty editor.
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
}

void tst_DesktopAtspi::readTree()
{
    m_nodes.clear();
    Node top;
    top.service = m_app;
    top.path = rootPath;
    m_nodes.append(top);
    // The list serves as its own queue: children are appended behind and reached later. The limit
    // ends the walk should the tree never end; it is tested before each node, so the last node's
    // children may exceed it.
    for (int i = 0; i < m_nodes.size() && m_nodes.size() < 2000; ++i) {
        // The reference holds only until the first append below, which may move the array. It is
        // therefore filled in first, and later access goes by index.
        Node &node = m_nodes[i];
        const QString service = node.service;
        const QString path = node.path;
        node.name = property(service, path, QStringLiteral("Name")).toString();
        const QDBusMessage role = call(service, path, accessibleInterface, QStringLiteral("GetRole"));
        node.role = role.arguments().value(0).toUInt();
        const QDBusMessage roleName = call(service, path, accessibleInterface, QStringLiteral("GetRoleName"));
        node.roleName = roleName.arguments().value(0).toString();
        const QDBusMessage reply = call(service, path, accessibleInterface, QStringLiteral("GetChildren"));
        // The node stays in the list as one without children.
        if (reply.type() != QDBusMessage::ReplyMessage)
            continue;
        const QDBusArgument children = reply.arguments().constFirst().value<QDBusArgument>();
        children.beginArray();
        while (!children.atEnd()) {
            QString childService;
            QDBusObjectPath childPath;
            children.beginStructure();
            children >> childService >> childPath;
            children.endStructure();
            Node child;
            child.service = childService;
            child.path = childPath.path();
            // The index is smaller than the child's own, so climbing from parent to parent always
            // ends at 0.
            child.parent = i;
            m_nodes.append(child);
            ++m_nodes[i].childCount;
        }
        children.endArray();
    }
}

QList<int> tst_DesktopAtspi::childrenOfNode(int node) const
{
    QList<int> children;
    // A plain scan of the snapshot. It keeps the order in which the parent listed its children,
    // which the title bar case relies on when it compares the buttons.
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i).parent == node)
            children << i;
    }
    return children;
}

// The first node below \a under (depth first) that matches; -1 if none.
int tst_DesktopAtspi::find(int under, const std::function<bool(const Node &)> &match) const
{
    // The node under is not tested itself. A match is taken before its own children are looked at,
    // and a whole branch before the next sibling.
    for (int child : childrenOfNode(under)) {
        if (match(m_nodes.at(child)))
            return child;
        const int found = find(child, match);
        if (found >= 0)
            return found;
    }
    return -1;
}

// The top-level window that shows \a title: named so, or holding a label so
// named (the library's title bar).
int tst_DesktopAtspi::topLevelShowing(const QString &title) const
{
    for (int window : childrenOfNode(0)) {
        if (m_nodes.at(window).name == title)
            return window;
        // The second way lets a window be found that shows its title but does not carry it as its
        // name, so that windowNames() can fail on the name and not on a missing window.
        if (find(window, [&](const Node &n) { return n.roleName == QLatin1String("label") && n.name == title; }) >= 0)
            return window;
    }
    return -1;
}

void tst_DesktopAtspi::stateChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    // The second argument is 1 for gained and 0 for lost. Losses are ignored, so the last focused
    // object stays known while the focus moves.
    if (arguments.value(0).toString() == QLatin1String("focused") && arguments.value(1).toInt() == 1) {
        m_focusedService = message.service();
        m_focusedPath = message.path();
    }
}

void tst_DesktopAtspi::textEvent(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    // A change of text names its kind in the first argument, "insert" or "delete"; a caret event
    // has none, so the kind is set here.
    const QString kind = message.member() == QLatin1String("TextCaretMoved") ? QStringLiteral("caret")
                                                                             : arguments.value(0).toString();
    QString text;
    if (kind != QLatin1String("caret"))
        text = arguments.value(3).value<QDBusVariant>().variant().toString();
    // The offset is the second argument in both signals. Caret entries have an empty text and so
    // end in a space, as in "path caret 10 ", which the comparisons must include.
    m_textEvents << QStringLiteral("%1 %2 %3 %4").arg(message.path(), kind).arg(arguments.value(1).toInt()).arg(text);
}

void tst_DesktopAtspi::windowNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ours");
    // Each window of Qt's stands beside the library's counterpart, and both have to pass the same
    // check.
    QTest::newRow("QMainWindow") << "Qt window" << false;
    QTest::newRow("FramelessWindow") << "Report" << true;
    QTest::newRow("QDialog") << "Qt dialog" << false;
    QTest::newRow("FramelessDialog") << "Settings" << true;
    QTest::newRow("QMessageBox") << "Qt message" << false;
    QTest::newRow("FramelessMessageBox") << "Our message" << true;
}

void tst_DesktopAtspi::windowNames()
{
    QFETCH(QString, title);
    QFETCH(bool, ours);
    const int window = topLevelShowing(title);
    QVERIFY2(window >= 0, qPrintable(title));
    Q_UNUSED(ours)
    QCOMPARE(m_nodes.at(window).name, title);
}

void tst_DesktopAtspi::messageBoxIsAnAlert()
{
    const int theirs = topLevelShowing(QStringLiteral("Qt message"));
    const int ours = topLevelShowing(QStringLiteral("Our message"));
    QVERIFY(theirs >= 0 && ours >= 0);
    // Pins down Qt's own role first; otherwise two equally wrong roles would pass the comparison
    // below.
    QCOMPARE(m_nodes.at(theirs).roleName, QStringLiteral("alert message"));
    QCOMPARE(m_nodes.at(ours).role, m_nodes.at(theirs).role);
}

void tst_DesktopAtspi::titleBarButtonsAreNamed_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("FramelessWindow") << "Report";
    QTest::newRow("FramelessDialog") << "Settings";
}

void tst_DesktopAtspi::titleBarButtonsAreNamed()
{
    QFETCH(QString, title);
    const int window = topLevelShowing(title);
    QVERIFY(window >= 0);
    // The label leads to the title bar: its parent's children are the parts of the bar.
    const int label = find(window,
                           [&](const Node &n) { return n.roleName == QLatin1String("label") && n.name == title; });
    QVERIFY(label >= 0);
    // The title bar: the title, the logo as a picture, four named buttons.
    QStringList buttons;
    // Takes whatever is neither a button nor the title, so that an unexpected part fails the case
    // instead of going unnoticed.
    QStringList others;
    for (int part : childrenOfNode(m_nodes.at(label).parent)) {
        const Node &n = m_nodes.at(part);
        if (n.roleName == QLatin1String("push button"))
            buttons << n.name;
        else if (part != label)
            others << n.roleName + QLatin1Char(':') + n.name;
    }
    // Compared as lists, so the order and the number of the buttons count as well as their names.
    QCOMPARE(buttons, QStringList({"Minimize", "Maximize", "Restore", "Close"}));
    // One picture with an empty name: the role, the colon and nothing after it.
    QCOMPARE(others, QStringList({"graphic:"}));
}

void tst_DesktopAtspi::addressEditorIsOneEditor()
{
    const int window = topLevelShowing(QStringLiteral("Report"));
    QVERIFY(window >= 0);
    // Both editors of the form are text objects named by their labels; the
    // address editor holds no further ones.
    QStringList editors;
    for (int i = 0; i < m_nodes.size(); ++i) {
        // Climbs until it meets the window or the root; ending at 0 means that the node belongs to
        // another window.
        int up = i;
        while (up > 0 && up != window)
            up = m_nodes.at(up).parent;
        const Node &n = m_nodes.at(i);
        // Each entry reads name=text/children. The text is asked for now, while name and count
        // come from the snapshot.
        if (up == window && n.roleName == QLatin1String("text"))
            editors << n.name + QLatin1Char('=') + textOf(n.service, n.path) + QLatin1Char('/')
                           + QString::number(n.childCount);
    }
    // An extra text object inside the address editor would add an entry here, and a child of any
    // role would turn its 0 into a higher count.
    QCOMPARE(editors, QStringList({"Address:=192.168.1.1/0", "Host:=example.org/0"}));
}

void tst_DesktopAtspi::focusedAddressReadsAsTheEditor()
{
    const auto editorPath = [this](const QString &name) {
        for (const Node &n : qAsConst(m_nodes)) {
            if (n.name == name && n.roleName == QLatin1String("text"))
                return n.path;
        }
        return QString();
    };
    const QString address = editorPath(QStringLiteral("Address:"));
    const QString host = editorPath(QStringLiteral("Host:"));
    // An empty path would equal the initial m_focusedPath and let the wait for the focus pass
    // without any event.
    QVERIFY(!address.isEmpty() && !host.isEmpty());

    // Real keys: from the host field back into the address. The focus comes
    // to rest on the editor that the window lists, as on the QLineEdit.
    QVERIFY(Desktop::key(QStringLiteral("shift+Tab")));
    // The signal arrives some time after the key, hence a comparison that waits.
    DESKTOP_TRY_COMPARE(m_focusedPath, address);
    QCOMPARE(property(m_focusedService, m_focusedPath, QStringLiteral("Name")).toString(),
             QStringLiteral("Address:"));
    QCOMPARE(textOf(m_focusedService, m_focusedPath), QStringLiteral("192.168.1.1"));
    // Shift+Tab enters the last number, "1", selected.
    const int caret = property(m_focusedService, m_focusedPath, QStringLiteral("CaretOffset"),
                               QStringLiteral("org.a11y.atspi.Text"))
                          .toInt();
    // "192.168.1." has 10 characters, so the selected number lies between 10 and 11, and the caret
    // may be at either end of it.
    QVERIFY2(caret >= 10 && caret <= 11, qPrintable(QString::number(caret)));

    // A typed digit replaces it: told of the editor, at its place in the
    // address; then the caret moves back over it.
    m_textEvents.clear();
    QVERIFY(Desktop::type(QStringLiteral("5")));
    (void)QTest::qWaitFor([&] { return m_textEvents.contains(address + QStringLiteral(" insert 10 5")); }, 10000);
    // The result of the wait is ignored on purpose: these checks decide, and on failure they print
    // the events that did arrive.
    QVERIFY2(m_textEvents.contains(address + QStringLiteral(" delete 10 1")), qPrintable(m_textEvents.join('|')));
    QVERIFY2(m_textEvents.contains(address + QStringLiteral(" insert 10 5")), qPrintable(m_textEvents.join('|')));
    // Read from the live object, so it shows the editor's new text and not the one in the
    // snapshot.
    QCOMPARE(textOf(m_focusedService, address), QStringLiteral("192.168.1.5"));
    // After the digit the caret is at 11, and one step left brings it to 10.
    QVERIFY(Desktop::key(QStringLiteral("Left")));
    (void)QTest::qWaitFor([&] { return m_textEvents.contains(address + QStringLiteral(" caret 10 ")); }, 10000);
    QVERIFY2(m_textEvents.contains(address + QStringLiteral(" caret 10 ")), qPrintable(m_textEvents.join('|')));

    // The same for the QLineEdit beside it.
    QVERIFY(Desktop::key(QStringLiteral("Tab")));
    DESKTOP_TRY_COMPARE(m_focusedPath, host);
    QCOMPARE(property(m_focusedService, m_focusedPath, QStringLiteral("Name")).toString(), QStringLiteral("Host:"));
    QCOMPARE(textOf(m_focusedService, m_focusedPath), QStringLiteral("example.org"));
    m_textEvents.clear();
    // Entering a QLineEdit by Tab selects its whole text. End drops the selection, so the digit is
    // added and does not replace the name.
    QVERIFY(Desktop::key(QStringLiteral("End")));
    QVERIFY(Desktop::type(QStringLiteral("5")));
    (void)QTest::qWaitFor([&] { return m_textEvents.contains(host + QStringLiteral(" caret 12 ")); }, 10000);
    // "example.org" has 11 characters: the digit goes in at 11 and leaves the caret at 12.
    QVERIFY2(m_textEvents.contains(host + QStringLiteral(" caret 12 ")), qPrintable(m_textEvents.join('|')));
    QVERIFY2(m_textEvents.contains(host + QStringLiteral(" insert 11 5")), qPrintable(m_textEvents.join('|')));
}

// Supplies main() with the application object whose event loop the waits above run. The moc output
// is included below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_DesktopAtspi)
#include "tst_desktop_atspi.moc"
