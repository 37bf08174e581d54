/*
 * Fills the print database for a report inside a transaction, then opens the report window
 * modally. Each screen's print buttons are kept so they can be enabled again later. Report keys
 * are looked up in a fixed table to find their templates. BotonApagado keeps the pressed button
 * disabled while the data is filled, then hands the job of enabling it again to the report window.
 */
#include "common/Impresion.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/frmReporte.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Pantalla.h"

#include <QAbstractButton>
#include <QPointer>

#include <optional>

namespace {

struct BotonesDePantalla {
    // QPointer entries turn null when their object is destroyed, which is how dead screens and
    // buttons are found.
    QPointer<Pantalla> pantalla;
    QList<QPointer<QAbstractButton>> botones;
};

// Entries of screens already destroyed are dropped as new ones come.
QList<BotonesDePantalla>& botonesRegistrados()
{
    static QList<BotonesDePantalla> registrados;
    return registrados;
}

void avisarFallo(const QString& detalle)
{
    MsgBox(QStringLiteral("No se pudo preparar la impresión.\n\n%1").arg(detalle), QMessageBox::Critical,
           QMessageBox::Ok, QStringLiteral("Atención"));
}

}

// In the order they are compared. Parcial3 and Parcial4 cross over on purpose.
const QList<ClaveDeReporte>& ClavesDeReporte()
{
    static const QList<ClaveDeReporte> claves = {
    {"ListadosxCurso", "ListadosxCurso.rpt"}, {"ListaCalific", "ListaCaliF.rpt"},
        {"ListaCalificArea", "ListaCaliFTr.rpt"}, {"ListaCalificPr", "ListaCaliFPr.rpt"},
        {"ParteD", "ParteDiario.rpt"},            {"Boletin", "Boletin1.rpt"},
        {"Boletin2", "Boletin2.rpt"},             {"Tapa1", "Tapa1.rpt"},
        {"Tapa2", "Tapa2.rpt"},                   {"Boletin3", "Boletin3.rpt"},
        {"Resumen", "Resumen.rpt"},               {"Resumen2", "Resumen2.rpt"},
        {"Resumen3", "Resumen3.rpt"},             {"Resumen4", "Resumen4.rpt"},
        {"Resumen5", "Resumen5.rpt"},             {"Calificador", "Calificador.rpt"},
        {"Caratula", "Carat.rpt"},                {"Constancias", "Constanc.rpt"},
        {"Amonest", "Amonest.rpt"},               {"Parcial2", "Boletin1Parc2.rpt"},
        {"Parcial4", "Boletin1Parc3.rpt"},        {"Parcial3", "Boletin2Parc2.rpt"},
        {"Parcial5", "Boletin2Parc3.rpt"},        {"ActasVolante", "Volante.rpt"},
        {"LibroFirmas", "Firmas.rpt"},            {"LibroFirmas2", "FirmasH2.rpt"},
        {"ConsProfesor", "Constanc2.rpt"},        {"Gene", "ConstGene.rpt"},
        {"FichaExamen", "Ficha.rpt"},             {"ParteG", "ParteGeneral.rpt"},
        {"DocAdeu", "DocumAd.rpt"},               {"ListaAsistenc", "ListaAsistenc.rpt"},
        {"FichDocente", "Legajod.rpt"},           {"ParteD2", "ParteD2.rpt"},
        {"Diplo", "Diploma.rpt"},                 {"InasDocen", "InasDocent.rpt"},
        {"IncentDocen", "Incentivo.rpt"},         {"DiploFP", "DiplomaFP.rpt"},
        {"DiploFP2", "DiplomaFP2.rpt"},
    };
    return claves;
}

// A linear, case-sensitive search in the table's order; an unknown key gives an empty text.
QString PlantillaDeReporte(const QString& clave)
{
    for (const ClaveDeReporte& r : ClavesDeReporte()) {
        if (clave == QLatin1String(r.clave))
            return QLatin1String(r.plantilla);
    }
    return QString();
}

bool MostrarReporte(const QString& clave, const std::function<void(Database&)>& llenar,
                    const OpcionesImpresion& opciones)
{
    Database& db = Module1::BaseImpresion;
    if (!db.isOpen()) {
        MsgBox(QStringLiteral("No se puede imprimir: la base de impresión (Reportes/DbPrint.mdb) no se pudo abrir al "
                              "iniciar el programa. Cierre el programa y vuelva a abrirlo."),
               QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("Atención"));
        return false;
    }
    // Constructed first, so its destructor enables the button again on every early return or
    // exception.
    BotonApagado boton(opciones.deshabilitarBoton ? opciones.boton : nullptr);
    std::optional<RelojArena> reloj;
    if (opciones.relojArena)
        reloj.emplace();
    try {
        // A school restored from another workstation is not printed from the file it replaced.
        Module1::BaseDatos.checkNotReplaced();
        Transaction transaccion(db);
        if (llenar)
            llenar(db);
        transaccion.commit();
    } catch (const DbError& error) {
        // reloj is released before the message box appears.
        reloj.reset();
        avisarFallo(error.text());
        return false;
    } catch (const std::exception& error) {
        reloj.reset();
        avisarFallo(QString::fromLocal8Bit(error.what()));
        return false;
    }
    // TipoReporte is set only once the fill has been committed.
    TipoReporte = clave;
    auto* ventana = new frmReporte(clave);
    // From here the button comes back on when the report window finishes, not when this function
    // returns.
    boton.entregarA(ventana);
    reloj.reset();
    Pantallas::mostrarModal(ventana);
    return true;
}

void RegistrarBotonesDeImpresion(Pantalla* pantalla, const QList<QAbstractButton*>& botones)
{
    for (QAbstractButton* boton : botones)
        Guardia::dejarLibre(boton);
    QList<BotonesDePantalla>& registrados = botonesRegistrados();
    // Entries whose screen was destroyed are dropped before the new one is added.
    registrados.removeIf([](const BotonesDePantalla& b) { return !b.pantalla; });
    registrados.append({pantalla, QList<QPointer<QAbstractButton>>(botones.cbegin(), botones.cend())});
}

bool GuardarAntesDeImprimir(const QString& cambios, const std::function<bool()>& guardar)
{
    const Guardia::Lugar tecleo = Guardia::Lugar::deLaTecleada();
    // Yes gives the result of guardar. No goes on to print without saving and returns true. Any
    // other answer cancels and returns false.
    const QMessageBox::StandardButton respuesta = PreguntarGuardar(cambios, QStringLiteral("IMPRIMIR"));
    if (respuesta == QMessageBox::Yes)
        return guardar();
    // The edit goes on: the typing is where it was, after Cancel and once the
    // preview No opens is closed, as the window gives back its own focus.
    tecleo.devolver(respuesta != QMessageBox::No);
    return respuesta == QMessageBox::No;
}

void HabilitarImpresion()
{
    for (const BotonesDePantalla& registrada : botonesRegistrados()) {
        // Skips destroyed or closed screens and destroyed buttons.
        if (!registrada.pantalla || registrada.pantalla->cerrada())
            continue;
        for (QAbstractButton* boton : registrada.botones) {
            if (boton)
                boton->setEnabled(true);
        }
    }
}

void EscribirReptit(Database& impresion, const Valores& datos)
{
    Recordset rs(impresion);
    rs.openTable(QStringLiteral("reptit"));
    // The table must already hold its row, since it is edited and never added.
    if (rs.eof())
        throw DbError(DbError::SinRegistroActual,
                      QStringLiteral("La tabla reptit de la base de impresión no tiene su fila."));
    rs.edit();
    // Fields are set in the order given, so a field named twice keeps its last value.
    for (const auto& dato : datos)
        rs.setField(dato.first, dato.second);
    rs.update();
}

BotonApagado::BotonApagado(QAbstractButton* boton) : boton_(boton)
{
    // A null button is allowed, and then nothing is disabled or enabled.
    if (boton_)
        boton_->setEnabled(false);
}

BotonApagado::~BotonApagado()
{
    if (boton_ && !entregado_)
        boton_->setEnabled(true);
}

void BotonApagado::entregarA(QDialog* ventana)
{
    entregado_ = true;
    // The button is the connection's context, so the connection goes away if the button is
    // destroyed before the window finishes.
    if (boton_)
        QObject::connect(ventana, &QDialog::finished, boton_, [b = boton_] { b->setEnabled(true); });
}
