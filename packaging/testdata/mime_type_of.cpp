// Prints, one a line, the type that the toolkit's MIME database gives each
// file named on the command line: the reader of the shared MIME caches found
// through $XDG_DATA_HOME and $XDG_DATA_DIRS, the one a Qt desktop's file
// manager and the program's own file dialogs ask. A type the caches do not
// know prints as an empty line.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QMimeDatabase types;
  for (int i = 1; i < argc; ++i)
    std::printf("%s\n", types.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name().toUtf8().constData());
  return 0;
}
