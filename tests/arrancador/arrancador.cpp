// One of several first starts run at once, round after round:
//   kolmo_arrancador CARPETA RONDAS NUMERO TOTAL
// In round r every copy waits for the others in CARPETA/r, then builds
// CARPETA/r/Db.mdb when it is missing and reads it as start-up does. Prints
// one line per round: the record and bell counts, or the error it met.
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "shell/Inicio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace {

// All copies leave together, so their checks and moves fall on one another.
void esperarALosDemas(const QDir& ronda, int numero, int total)
{
    QFile(ronda.filePath(QStringLiteral("listo.%1").arg(numero))).open(QIODevice::WriteOnly);
    while (ronda.entryList({QStringLiteral("listo.*")}, QDir::Files).size() < total)
        QThread::yieldCurrentThread();
}

QString arrancar(const QString& ruta)
{
    try {
        if (!QFileInfo::exists(ruta))
            Inicio::crearBasePrincipal(ruta);
        Database db;
        if (!db.open(ruta))
            return db.lastError();
        Recordset rs(db);
        rs.openQuery(QStringLiteral(
            "select (select count(*) from Licencia) || '/' || (select count(*) from HoraAlarm)"));
        return rs.field(0).toText();
    } catch (const DbError& e) {
        return e.text();
    }
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QDir carpeta(args[1]);
    const int rondas = args[2].toInt();
    const int numero = args[3].toInt();
    const int total = args[4].toInt();
    for (int r = 0; r < rondas; ++r) {
        const QString nombre = QString::number(r);
        carpeta.mkpath(nombre);
        const QDir ronda(carpeta.filePath(nombre));
        esperarALosDemas(ronda, numero, total);
        std::printf("%d %s\n", r, qPrintable(arrancar(ronda.filePath(QStringLiteral("Db.mdb")))));
        std::fflush(stdout);
    }
    return 0;
}
