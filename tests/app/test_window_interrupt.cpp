// The window's interrupt handler: a signal that ends the program first
// removes the temporary files its saves have registered. Each case runs in a
// child process, which the signal ends.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/interrupt_cleanup.h"
#include "network/live_temporary_files.h"

namespace {
// Ends the child: the file's bytes are written, it is registered as a save's
// temporary file, and signal is raised. A child that outlives the signal
// exits with status 0.
pid_t RaiseInChild(const QString& path, int signal, bool ignoredBefore) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (ignoredBefore) ::signal(signal, SIG_IGN);
        InstallInterruptCleanup();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) ::_exit(3);
        file.write("*Vertices 1\r\n");
        file.close();
        if (nexorin::RememberTemporaryFile(QFile::encodeName(path).toStdString()) < 0) ::_exit(4);
        ::raise(signal);
        ::_exit(0);
    }
    return pid;
}
}  // namespace

class TestWindowInterrupt : public QObject {
    Q_OBJECT
private slots:
    void aSignalRemovesTheTemporaryFilesAndEndsTheProgram_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSignalRemovesTheTemporaryFilesAndEndsTheProgram() {
        QFETCH(int, signal);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("network.net.tmp");
        const pid_t pid = RaiseInChild(path, signal, false);
        QVERIFY(pid > 0);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFSIGNALED(status), qPrintable(QString("status %1").arg(status)));
        QCOMPARE(WTERMSIG(status), signal);
        QVERIFY(!QFile::exists(path));
    }

    // Started under nohup: the hang-up stays ignored, and nothing is removed.
    void anIgnoredSignalStaysIgnored() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("network.net.tmp");
        const pid_t pid = RaiseInChild(path, SIGHUP, true);
        QVERIFY(pid > 0);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestWindowInterrupt)
#include "test_window_interrupt.moc"
