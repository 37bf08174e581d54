#pragma once

#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

class BarraHerramientas;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The users of the system: a login layout that checks a name and password,
// and a list layout from which users are created, their passwords changed and
// users deleted.
class Usuarios : public Pantalla {
    Q_OBJECT
public:
    explicit Usuarios(QWidget* parent = nullptr);

    // Users can be managed after a successful login in this run, and while no
    // user but "Administrador" exists (so the first one can be created).
    static bool puedeAdministrar();

protected:
    // A new user or a new password typed and not accepted: leaving the
    // screen by Esc or its title bar asks first; "Cancelar" drops it.
    QString cambiosPendientes() override;
    QList<QWidget*> areaDeEdicion() override;
    bool guardarPendientes() override;
    void descartarPendientes() override;

private:
    enum class Disposicion { Ingreso, Lista, NuevoUsuario, CambioClave };

    void construir();
    void tomar(Disposicion disposicion);
    void llenarLista();
    QTreeWidgetItem* filaElegida() const;

    void nuevo();
    void modifica();
    void elimina();
    void aceptar();
    void ingresar();
    void guardar();
    bool validar();
    // False when the save must stop, after telling the user when that is due.
    bool guardarUsuarioNuevo();
    bool guardarClave();
    void enterEnClave();

    QLabel* SkinLabel1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* LabelText1 = nullptr;
    QLabel* LabelText2 = nullptr;
    QLabel* SkinLabel4 = nullptr;
    QTreeWidget* ListaUser = nullptr;
    QWidget* Picture1 = nullptr;
    BarraHerramientas* Toolbar1 = nullptr;
    QPushButton* BPerfil = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Salir = nullptr;

    bool ModoEdicionUsuario = false;
    bool ModoCambioClave = false;
    qint64 idCambio_ = 0;
    // The password hash stored when "Modifica" was pressed, so another PC's
    // change since then is refused rather than overwritten.
    RegistroCargado claveCargada_{QStringLiteral("Pass"), QStringLiteral("idUsuario")};
};
