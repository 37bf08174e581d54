#pragma once

#include "common/pantallas/Pantalla.h"
#include "common/report/ModeloPagina.h"

#include <QPrinter>

class QLabel;
class QPrintPreviewWidget;
class QShowEvent;

// The report window: a fresh one for every print, showing the document of
// the report key at once, with printing, PDF, zoom and page moves.
class frmReporte : public Pantalla {
    Q_OBJECT
public:
    // Opens the template of the report key, which the print hand-off has also
    // kept in TipoReporte.
    explicit frmReporte(const QString& clave, QWidget* parent = nullptr);

    const Informe::Documento& documento() const { return documento_; }
    // The template file opened; empty for an empty report.
    QString plantilla() const { return plantilla_; }
    QString nombrePdfPorDefecto() const;
    bool guardarPdf(const QString& ruta);
    QString textoPagina() const;

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AbrirReporte();
    void crearBarra();
    void imprimir();
    void guardarComoPdf();
    void irAPagina(int pagina);
    void actualizarPagina();
    void avisarProblemas();

    QString clave_;
    QString plantilla_;
    Informe::Documento documento_;
    QPrinter impresora_;
    QPrintPreviewWidget* CRViewer = nullptr;
    QLabel* lblPagina_ = nullptr;
    bool avisado_ = false;
};
