/*
 * Builds the report document once, from the template file the key names, and shows it in a print
 * preview. Printing, PDF export and the page label all use that same document. A toolbar above the
 * preview moves between pages, zooms and closes the window. Problems found while generating are
 * shown once, after the window first appears, and HabilitarImpresion is called when the window
 * closes.
 */
#include "common/frmReporte.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/pantallas/DialogoArchivos.h"
#include "common/pantallas/MsgBox.h"
#include "common/report/Composicion.h"
#include "common/report/Instalacion.h"
#include "common/report/Pintor.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

frmReporte::frmReporte(const QString& clave, QWidget* parent)
    : Pantalla(QStringLiteral("frmReporte"), parent), clave_(clave), impresora_(QPrinter::HighResolution)
{
    setWindowTitle(QStringLiteral("Impresión"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    AbrirReporte();
}

void frmReporte::AbrirReporte()
{
    // An empty template name leaves documento_ with no pages and plantilla_ empty, and crearBarra
    // then disables printing and PDF.
    const QString archivo = PlantillaDeReporte(clave_);
    if (!archivo.isEmpty()) {
        plantilla_ = CarpetaReportes() + QLatin1Char('/') + archivo;
        Informe::Contexto contexto;
        contexto.carpetaImagenes = CarpetaReportes();
        documento_ = Informe::generarInforme(plantilla_, Module1::BaseImpresion, contexto);
    }
    // impresora_ is set up from the document before the preview widget is built on it, so the
    // preview lays out its pages with that setup.
    Informe::prepararImpresora(impresora_, documento_);
    CRViewer = new QPrintPreviewWidget(&impresora_, this);
    CRViewer->setObjectName(QStringLiteral("CRViewer"));
    connect(CRViewer, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* impresora) {
        QPainter painter(impresora);
        // The whole document is painted each time the preview asks for its pages.
        Informe::pintarDocumento(painter, *impresora, documento_);
    });
    connect(CRViewer, &QPrintPreviewWidget::previewChanged, this, &frmReporte::actualizarPagina);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout must exist first, because crearBarra adds the bar through layout(); added before
    // CRViewer, the bar sits above the preview.
    crearBarra();
    layout->addWidget(CRViewer, 1);
    actualizarPagina();
}

void frmReporte::crearBarra()
{
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("BarraReporte"));
    auto accion = [&](const QString& nombre, const QString& texto, QKeySequence atajo, auto funcion) {
        QAction* a = barra->addAction(texto, this, funcion);
        a->setObjectName(nombre);
        a->setShortcut(atajo);
        return a;
    };
    // With no pages, print and PDF stay disabled; the page moves stay enabled, and irAPagina does
    // nothing.
    const bool conPaginas = !documento_.paginas.isEmpty();
    accion(QStringLiteral("accImprimir"), QStringLiteral("Imprimir..."), QKeySequence::Print, [this] { imprimir(); })
        ->setEnabled(conPaginas);
    accion(QStringLiteral("accPdf"), QStringLiteral("Guardar como PDF..."), QKeySequence::Save,
           [this] { guardarComoPdf(); })
        ->setEnabled(conPaginas);
    barra->addSeparator();
    accion(QStringLiteral("accPrimera"), QStringLiteral("<< Primera"), QKeySequence(Qt::CTRL | Qt::Key_Home),
           [this] { irAPagina(1); });
    accion(QStringLiteral("accAnterior"), QStringLiteral("< Anterior"), QKeySequence(Qt::Key_PageUp),
           [this] { irAPagina(CRViewer->currentPage() - 1); });
    lblPagina_ = new QLabel(barra);
    lblPagina_->setObjectName(QStringLiteral("lblPagina"));
    lblPagina_->setContentsMargins(12, 0, 12, 0);
    barra->addWidget(lblPagina_);
    accion(QStringLiteral("accSiguiente"), QStringLiteral("Siguiente >"), QKeySequence(Qt::Key_PageDown),
           [this] { irAPagina(CRViewer->currentPage() + 1); });
    accion(QStringLiteral("accUltima"), QStringLiteral("Última >>"), QKeySequence(Qt::CTRL | Qt::Key_End),
           [this] { irAPagina(int(documento_.paginas.size())); });
    barra->addSeparator();
    accion(QStringLiteral("accAcercar"), QStringLiteral("Acercar"), QKeySequence::ZoomIn,
           [this] { CRViewer->zoomIn(); });
    accion(QStringLiteral("accAlejar"), QStringLiteral("Alejar"), QKeySequence::ZoomOut,
           [this] { CRViewer->zoomOut(); });
    accion(QStringLiteral("accAncho"), QStringLiteral("Ajustar al ancho"), QKeySequence(),
           [this] { CRViewer->fitToWidth(); });
    accion(QStringLiteral("accPaginaCompleta"), QStringLiteral("Página completa"), QKeySequence(),
           [this] { CRViewer->fitInView(); });
    barra->addSeparator();
    accion(QStringLiteral("accCerrar"), QStringLiteral("Cerrar"), QKeySequence(), [this] { close(); });
    layout()->addWidget(barra);
}

void frmReporte::irAPagina(int pagina)
{
    const int total = int(documento_.paginas.size());
    if (total == 0)
        return;
    // With 5 pages, a request for 0 goes to page 1 and one for 6 goes to page 5.
    CRViewer->setCurrentPage(std::clamp(pagina, 1, total));
    actualizarPagina();
}

QString frmReporte::textoPagina() const
{
    const int total = int(documento_.paginas.size());
    // An empty document reads "página 0 de 0".
    const int actual = total == 0 ? 0 : std::clamp(CRViewer->currentPage(), 1, total);
    return QStringLiteral("página %1 de %2").arg(actual).arg(total);
}

void frmReporte::actualizarPagina()
{
    lblPagina_->setText(textoPagina());
}

void frmReporte::imprimir()
{
    // A separate printer is used, so the settings chosen in the dialog do not touch the preview's
    // printer.
    QPrinter impresora(QPrinter::HighResolution);
    Informe::prepararImpresora(impresora, documento_);
    impresora.setDocName(clave_);
    QPrintDialog dialogo(&impresora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&impresora)) {
        MsgBox(QStringLiteral("No se pudo comenzar la impresión en «%1».").arg(impresora.printerName()),
               QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
        return;
    }
    // The painter ends the print job when it goes out of scope.
    Informe::pintarDocumento(painter, impresora, documento_);
}

QString frmReporte::nombrePdfPorDefecto() const
{
    const QString nombre = clave_.isEmpty() ? QStringLiteral("Reporte") : clave_;
    // The key, or "Reporte" when it is empty, followed by today's date as dd-MM-yyyy.
    return QStringLiteral("%1_%2.pdf").arg(nombre, QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
}

namespace {

// The folder of the last PDF saved in this run.
QString& ultimaCarpetaPdf()
{
    static QString carpeta;
    return carpeta;
}

// Where the PDF dialog opens: the folder last used; before any PDF is saved,
// the documents folder as it stands now, or home when there is none.
QString carpetaPdf()
{
    if (!ultimaCarpetaPdf().isEmpty())
        return ultimaCarpetaPdf();
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

}

void frmReporte::guardarComoPdf()
{
    DialogoArchivos dialogo(this);
    dialogo.setWindowTitle(QStringLiteral("Guardar como PDF"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(QStringLiteral("Documentos PDF (*.pdf)"));
    dialogo.setDirectory(carpetaPdf());
    dialogo.selectFile(nombrePdfPorDefecto());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    QString ruta = dialogo.selectedFiles().value(0);
    if (ruta.isEmpty())
        return;
    // The folder is remembered before the extension is added and the file written, so it is kept
    // even when saving fails.
    ultimaCarpetaPdf() = QFileInfo(ruta).absolutePath();
    // The check ignores case, so "notas.PDF" keeps its name.
    if (!ruta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        ruta += QStringLiteral(".pdf");
    if (!guardarPdf(ruta))
        MsgBox(QStringLiteral("No se pudo guardar el archivo «%1».").arg(ruta), QMessageBox::Warning,
               QMessageBox::Ok, QStringLiteral("Atención"));
}

bool frmReporte::guardarPdf(const QString& ruta)
{
    return Informe::escribirPdf(documento_, ruta);
}

void frmReporte::showEvent(QShowEvent* event)
{
    Pantalla::showEvent(event);
    if (!avisado_ && !documento_.problemas.isEmpty()) {
        avisado_ = true;
        // avisado_ limits the message to the first show; the zero-delay timer shows it after the
        // window is on screen, not inside showEvent.
        QTimer::singleShot(0, this, &frmReporte::avisarProblemas);
    }
}

void frmReporte::avisarProblemas()
{
    MsgBox(documento_.problemas.join(QStringLiteral("\n\n")), QMessageBox::Warning, QMessageBox::Ok,
           QStringLiteral("Atención"));
}

void frmReporte::done(int resultado)
{
    Pantalla::done(resultado);
    HabilitarImpresion();
}
