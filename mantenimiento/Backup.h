#pragma once

#include "common/pantallas/Pantalla.h"

#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;

// Backs up the main database in use to a file the user names, and restores
// such a file in its place, after which the program ends so that it starts
// again on the restored data. The last backup's folder and name are kept in
// config.ini.
class Backup : public Pantalla {
    Q_OBJECT
public:
    explicit Backup(QWidget* parent = nullptr);

    // However the screen closes, config.ini keeps the last backup; never
    // while a backup or restore is under way.
    void done(int resultado) override;

private:
    void construir();
    void cargar();
    void guardarIni() const;

    void crearCopia();
    void recuperar();
    void avisarFalloRestauracion(const QString& fallo);

    enum class Dialogo { Guardar, Abrir };
    // The path chosen in the file dialog, or an empty text when cancelled.
    QString elegirArchivo(Dialogo tipo, const QString& nombre, const QStringList& filtros);
    void progreso(const QString& texto);
    void ocupar(bool ocupado);

    QString CarpetaCopia;
    QString ArchivoCopia;
    QString NombrePropuesto;
    bool ocupado_ = false;
    // The button pressed: disabling it while the copy runs took its focus.
    QPointer<QWidget> focoAlOcupar_;

    QPushButton* CmdCopiaseguridad = nullptr;
    QPushButton* CmdRecuperar = nullptr;
    QPushButton* CmdSalir = nullptr;
    QFrame* Mensaje = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* LbelBase = nullptr;
};
