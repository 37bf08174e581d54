#include "Fixture.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "common/Programa.h"
#include "shell/Inicio.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

AppTemporal::AppTemporal(bool abrir)
{
    Module1::reiniciar();
    FijarDirectorioAplicacion(dir_.path());
    Mensajes::instalarContestador([this](const Mensajes::Mensaje& m) {
        mensajes << m;
        if (!respuestas.isEmpty())
            return respuestas.takeFirst();
        for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                              QMessageBox::Cancel}) {
            if (m.botones.testFlag(b))
                return b;
        }
        return QMessageBox::Ok;
    });
    FijarTerminador([this] { ++terminaciones; });
    if (abrir) {
        Inicio::prepararCarpetaAplicacion();
        Module1::BaseDatos.open(Inicio::rutaBaseAplicacion());
        Module1::BaseImpresion.open(Inicio::rutaBaseImpresion());
        Module1::CarpetaTrabajo = dir_.path();
    }
}

AppTemporal::~AppTemporal()
{
    // Deleting one window may delete others it owns.
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            ventanas << w;
    }
    for (const QPointer<QWidget>& w : ventanas)
        delete w.data();
    Module1::reiniciar();
    Mensajes::instalarContestador({});
    FijarTerminador({});
    FijarDirectorioAplicacion(QString());
    Pantallas::fijarSinEspera(false);
}

QString AppTemporal::ruta(const QString& relativa) const
{
    return dir_.filePath(relativa);
}

QStringList AppTemporal::textosMensajes() const
{
    QStringList textos;
    for (const Mensajes::Mensaje& m : mensajes)
        textos << m.texto;
    return textos;
}

QWidget* control(QWidget* raiz, const QString& nombre)
{
    QWidget* w = raiz ? raiz->findChild<QWidget*>(nombre) : nullptr;
    if (!w)
        qFatal("No se encuentra el control %s", qPrintable(nombre));
    return w;
}

void clic(QWidget* raiz, const QString& nombre)
{
    auto* boton = control<QAbstractButton>(raiz, nombre);
    if (!boton)
        qFatal("%s no es un botón", qPrintable(nombre));
    boton->click();
}

void escribir(QWidget* raiz, const QString& nombre, const QString& texto)
{
    QWidget* w = control(raiz, nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setFocus();
        e->selectAll();
        e->del();
        // Key events are for plain ASCII; accents and ñ go in as typed text.
        const bool ascii = std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 128; });
        if (ascii)
            QTest::keyClicks(e, texto);
        else
            e->insert(texto);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(texto);
        else
            c->setCurrentIndex(c->findText(texto));
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(texto);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(texto);
    } else {
        qFatal("%s no acepta texto", qPrintable(nombre));
    }
}

void elegir(QWidget* raiz, const QString& combo, const QString& texto)
{
    auto* c = control<QComboBox>(raiz, combo);
    QVERIFY2(c, qPrintable(combo));
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void alAbrirseModal(std::function<void(QWidget*)> accion)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, accion] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        accion(modal);
    });
    timer->start();
}

QString correrHastaParar(const QString& programa, const QStringList& argumentos)
{
    QProcess hijo;
    hijo.start(programa, argumentos);
    if (!hijo.waitForStarted(30000))
        return QStringLiteral("no arranca");
    QString salida;
    while (!salida.contains(QLatin1String("PARADO")) && !salida.contains(QLatin1String("FIN"))) {
        const bool mas = hijo.waitForReadyRead(60000);
        salida += QString::fromUtf8(hijo.readAllStandardOutput());
        if (!mas)
            break;
    }
    hijo.kill();
    hijo.waitForFinished(30000);
    return salida.trimmed();
}

QStringList filaLista(QTreeWidgetItem* fila)
{
    QStringList textos;
    for (int i = 0; i < fila->columnCount(); ++i)
        textos << fila->text(i);
    return textos;
}

QWidget* pantalla(const QString& nombre)
{
    return Pantallas::abierta(nombre);
}

int ejecutarPruebas(int argc, char** argv, QObject* pruebas)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    PrepararAplicacion(app);
    return QTest::qExec(pruebas, argc, argv);
}
