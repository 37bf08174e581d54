/*
 * Exercises the Usuarios screen against a temporary application database: logging in, creating
 * users, changing a password, deleting users, and how each layout sizes itself. Each test starts
 * an AppTemporal, seeds Pass and Perfis rows through agregar, opens the screen with abrir, and
 * drives its controls by object name through completar, clic and escribir. It then checks the
 * message boxes the fixture recorded, the widget state, and the rows read back with filas or
 * guardada. A login replaces its window, so tests call asentar and look the screen up again with
 * pantalla before using it. Stored passwords are checked through Clave's esCifrada and coincide
 * rather than compared as text.
 */
#include "support/Fixture.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "common/datos/Recordset.h"
#include "shell/Clave.h"
#include "shell/Inicio.h"
#include "shell/Usuarios.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

// Qt Test suite: each private slot is one test, and a slot ending in _data supplies the rows that
// its namesake runs once each.
class PruebasUsuarios : public QObject {
    Q_OBJECT

    static Database& db() { return Module1::BaseDatos; }

    // Writes the Pass row with guardada stored exactly as given, so callers pass either
    // Clave::cifrar output or plain text to imitate an older file. It then reads back the
    // generated idUsuario by name and adds the Perfis row that carries it. The lookup takes the
    // first matching row, so the name should not already be stored.
    static qint64 agregar(const QString& nombre, const QString& guardada)
    {
        db().exec(QStringLiteral("INSERT INTO Pass (nombreusuario, contras) VALUES (?, ?)"), {nombre, guardada});
        Recordset pass(db());
        pass.openQuery(QStringLiteral("select idUsuario from Pass where nombreusuario=?"), {nombre});
        const qint64 id = pass.field(0).toLong();
        db().exec(QStringLiteral("INSERT INTO Perfis (nombreusuario, Id) VALUES (?, ?)"), {nombre, id});
        return id;
    }

    // Renders each result row as its fields joined by '|', in query order. For example, a Perfis
    // row for Ana with Id 3 comes back as "Ana|3", and an empty result gives an empty list.
    static QStringList filas(const QString& consulta)
    {
        QStringList resultado;
        Recordset rs(db());
        rs.openQuery(consulta);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList valores;
            for (int i = 0; i < rs.fieldCount(); ++i)
                valores << rs.field(i).toText();
            resultado << valores.join(QLatin1Char('|'));
        }
        return resultado;
    }

    // Returns the stored contras of the first Pass row whose name equals nombre, which is either a
    // hash or the plain text agregar was given.
    static QString guardada(const QString& nombre)
    {
        Recordset rs(db());
        rs.openQuery(QStringLiteral("select contras from Pass where nombreusuario=?"), {nombre});
        return rs.field(0).toText();
    }

    // Each round handles pending events and then delivers deferred deletes. Repeating the round
    // also delivers deletes that were posted while earlier events were handled, so a window closed
    // by a login is really gone and the screen it opened is in place before the next lookup.
    static void asentar()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The test keeps driving the screen after mostrarModal, so fijarSinEspera is set before every
    // show. The window is then found again by its object name "Usuarios".
    static QWidget* abrir()
    {
        Pantallas::fijarSinEspera(true);
        Pantallas::mostrarModal(new Usuarios);
        return pantalla(QStringLiteral("Usuarios"));
    }

    // List mode is ListaUser shown with Aceptar hidden. The login and entry forms show Aceptar.
    static bool enLista(QWidget* w)
    {
        return control(w, QStringLiteral("ListaUser"))->isVisible() && !control(w, QStringLiteral("Aceptar"))->isVisible();
    }

    // Column 2 of each top-level item holds the user name that these tests compare against.
    static QStringList listados(QWidget* w)
    {
        QStringList nombres;
        auto* lista = control<QTreeWidget>(w, QStringLiteral("ListaUser"));
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            nombres << lista->topLevelItem(i)->text(2);
        return nombres;
    }

    // Text1 is typed only while enabled, because it is disabled when changing a password. Text3 is
    // typed only while visible, because it is hidden on the login form. Login calls therefore pass
    // an empty repeat.
    static void completar(QWidget* w, const QString& nombre, const QString& clave, const QString& repetida)
    {
        if (control(w, QStringLiteral("Text1"))->isEnabled())
            escribir(w, QStringLiteral("Text1"), nombre);
        escribir(w, QStringLiteral("Text2"), clave);
        if (control(w, QStringLiteral("Text3"))->isVisible())
            escribir(w, QStringLiteral("Text3"), repetida);
        clic(w, QStringLiteral("Aceptar"));
    }

    // Logs in and returns the list screen the login opens.
    static QWidget* ingresar(const QString& nombre, const QString& clave)
    {
        QWidget* w = abrir();
        completar(w, nombre, clave, QString());
        asentar();
        // After asentar the login window may have been replaced, so the screen is looked up again
        // instead of returning w.
        return pantalla(QStringLiteral("Usuarios"));
    }

private slots:
    // Each row gives: whether a user is seeded (ingreso, which opens the login form) or not (Nuevo
    // opens the creating form), the typed values, the only message expected, and the control that
    // must hold focus afterwards.
    void validaciones_data()
    {
        QTest::addColumn<bool>("ingreso");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");

        QTest::newRow("ingreso sin nombre") << true << "" << "x" << "" << "Debe Agregar un nombre de usuario" << "Text1";
        QTest::newRow("ingreso sin clave") << true << "ana" << "" << ""
                                           << "Debe Agregar una contraseña de usuario" << "Text2";
        QTest::newRow("alta sin nombre") << false << "" << "" << "" << "Debe Agregar un nombre de usuario" << "Text1";
        QTest::newRow("alta sin clave") << false << "ana" << "" << "x"
                                        << "Debe Agregar una contraseña de usuario" << "Text2";
        QTest::newRow("alta sin repetir") << false << "ana" << "x" << ""
                                          << "Debe Repetir la contraseña de usuario" << "Text3";
        QTest::newRow("alta distinta") << false << "ana" << "clave" << "Clave"
                                       << "La contraseña y su Repetición no Coincide. Debe Agregar y Repetir la "
                                          "misma Contraseña"
                                       << "Text2";
        // A single space counts as a value in all three boxes, so the user is created and focus
        // ends on Salir.
        QTest::newRow("blancos cuentan") << false << " " << " " << " " << "Usuario creado con éxito" << "Salir";
    }

    void validaciones()
    {
        QFETCH(bool, ingreso);
        QFETCH(QString, nombre);
        QFETCH(QString, clave);
        QFETCH(QString, repetida);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);

        AppTemporal app;
        if (ingreso)
            agregar(QStringLiteral("Pedro"), Clave::cifrar(QStringLiteral("secreto")));
        QWidget* w = abrir();
        QCOMPARE(enLista(w), !ingreso);
        if (!ingreso)
            clic(w, QStringLiteral("Nuevo"));
        completar(w, nombre, clave, repetida);
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Information);
        // focusWidget can be null, and that case is compared as an empty object name.
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), foco);
        // On a mismatch the typed name stays and both password boxes are emptied for a fresh try.
        if (mensaje.startsWith(QLatin1String("La contraseña"))) {
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), nombre);
            QVERIFY(control<QLineEdit>(w, QStringLiteral("Text2"))->text().isEmpty());
            QVERIFY(control<QLineEdit>(w, QStringLiteral("Text3"))->text().isEmpty());
        }
    }

    void altaGuardaHashYPerfil()
    {
        AppTemporal app;
        QWidget* w = abrir();
        clic(w, QStringLiteral("Nuevo"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("SkinLabel1"))->text(), QStringLiteral("Nuevo Usuario"));
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("Text1")));
        completar(w, QStringLiteral("Ana"), QStringLiteral("clave'1"), QStringLiteral("clave'1"));
        QCOMPARE(app.textosMensajes(), QStringList{"Usuario creado con éxito"});
        QVERIFY(enLista(w));
        QCOMPARE(listados(w), QStringList{"Ana"});

        const QString valor = guardada(QStringLiteral("Ana"));
        // The stored value must not contain the plain password; it must be a hash that the
        // password still matches.
        QVERIFY(!valor.contains(QLatin1String("clave")));
        QVERIFY(Clave::esCifrada(valor));
        QVERIFY(Clave::coincide(valor, QStringLiteral("clave'1")));
        // Two users with one password get different salts.
        QVERIFY(Clave::cifrar(QStringLiteral("clave'1")) != valor);
        // Perfis gets exactly one row for the new user, holding the name and the same id as the
        // Pass row, for example "Ana|1" when idUsuario is 1.
        QCOMPARE(filas(QStringLiteral("select * from Perfis")),
                 QStringList{QStringLiteral("Ana|") + filas(QStringLiteral("select idUsuario from Pass"))[0]});

        // The same name in another letter case is a duplicate: nothing written.
        app.mensajes.clear();
        // "ANA" against the stored "Ana" is refused as a duplicate. The form keeps the typed name
        // and stays in creating mode, with Text3 still shown.
        clic(w, QStringLiteral("Nuevo"));
        completar(w, QStringLiteral("ANA"), QStringLiteral("otra"), QStringLiteral("otra"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"NOMBRE DE USUARIO DUPLICADO\nUsuario ya existente. Cargue un nuevo nombre de usuario"});
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("ANA"));
        QVERIFY(control(w, QStringLiteral("Text3"))->isVisible());
        QCOMPARE(filas(QStringLiteral("select nombreusuario from Pass")), QStringList{"Ana"});
        QCOMPARE(filas(QStringLiteral("select nombreusuario from Perfis")), QStringList{"Ana"});

        // Any other refusal is shown, and neither row stays.
        db().exec(QStringLiteral("CREATE TRIGGER sin_perfil BEFORE INSERT ON Perfis "
                                 "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        app.mensajes.clear();
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Beto"));
        completar(w, QStringLiteral("Beto"), QStringLiteral("otra"), QStringLiteral("otra"));
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.mensajes[0].texto.contains(QLatin1String("disco lleno")));
        // Unlike the validation notices, a database refusal is shown with the Critical icon and
        // carries the engine's text.
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Critical);
        QCOMPARE(filas(QStringLiteral("select nombreusuario from Pass")), QStringList{"Ana"});
    }

    // A user typed and not accepted is asked about before a toolbar button
    // acts, the question naming what the button does: Sí creates the user
    // first, No drops it, Cancel keeps the typing.
    void botonesConUnUsuarioTecleado_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("usuarios");
        // This phrase fills the %1 of the expected question for the Nuevo rows.
        const QString nuevo = QStringLiteral("CREAR UN NUEVO USUARIO");
        QTest::newRow("Nuevo, Sí") << "Nuevo" << nuevo << int(QMessageBox::Yes) << QStringList{"Ana", "rosa"};
        QTest::newRow("Nuevo, No") << "Nuevo" << nuevo << int(QMessageBox::No) << QStringList{"Ana"};
        QTest::newRow("Nuevo, Cancelar") << "Nuevo" << nuevo << int(QMessageBox::Cancel) << QStringList{"Ana"};
        QTest::newRow("Modifica, Cancelar") << "Modifica" << "MODIFICAR LA CONTRASEÑA" << int(QMessageBox::Cancel)
                                           << QStringList{"Ana"};
        QTest::newRow("Elimina, Cancelar") << "Elimina" << "ELIMINAR EL USUARIO" << int(QMessageBox::Cancel)
                                          << QStringList{"Ana"};
    }

    void botonesConUnUsuarioTecleado()
    {
        QFETCH(QString, boton);
        QFETCH(QString, accion);
        QFETCH(int, respuesta);
        QFETCH(QStringList, usuarios);
        AppTemporal app;
        agregar(QStringLiteral("Ana"), Clave::cifrar(QStringLiteral("vieja")));
        QWidget* w = ingresar(QStringLiteral("Ana"), QStringLiteral("vieja"));
        clic(w, QStringLiteral("Nuevo"));
        escribir(w, QStringLiteral("Text2"), QStringLiteral("clave1"));
        escribir(w, QStringLiteral("Text3"), QStringLiteral("clave1"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("rosa"));
        // The form now holds the unaccepted user rosa with matching passwords. Earlier messages
        // are cleared so that the question is the first one recorded.
        app.mensajes.clear();
        // The next message box the fixture records is answered with respuesta.
        app.respuestas = {QMessageBox::StandardButton(respuesta)};
        clic(w, boton);
        QVERIFY(!app.mensajes.isEmpty());
        QCOMPARE(app.mensajes.first().texto, QStringLiteral("No se han guardado los cambios en el nuevo usuario.\r"
                                                            "¿DESEA GUARDAR ANTES DE %1?").arg(accion));
        // Only Sí writes rosa, before Nuevo acts. Ordering by idUsuario places rosa after Ana.
        QCOMPARE(filas(QStringLiteral("select nombreusuario from Pass order by idUsuario")), usuarios);
        if (respuesta == QMessageBox::Cancel) {
            QCOMPARE(app.mensajes.size(), 1);
            QCOMPARE(control<QLabel>(w, QStringLiteral("SkinLabel1"))->text(), QStringLiteral("Nuevo Usuario"));
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("rosa"));
        } else {
            // "Nuevo" then empties the boxes for the next one.
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QString());
        }
        // Closing may ask the same question again while typing remains, so it is answered No and
        // nothing more is written.
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // Names match in any letter case and passwords only exactly. LIKE wildcards, a prefix with %,
    // or quotes in either box must not log in, and neither may an unknown name.
    void ingreso_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("valido");
        QTest::newRow("correcto") << "Ana" << "Secreto" << true;
        QTest::newRow("nombre en otra caja") << "aNA" << "Secreto" << true;
        QTest::newRow("clave en otra caja") << "Ana" << "secreto" << false;
        QTest::newRow("comodin %") << "Ana" << "%" << false;
        QTest::newRow("comodin _") << "Ana" << "_______" << false;
        QTest::newRow("comodin prefijo") << "Ana" << "Sec%" << false;
        QTest::newRow("apostrofo") << "Ana' or '1'='1" << "x' or '1'='1" << false;
        QTest::newRow("usuario inexistente") << "Luis" << "Secreto" << false;
    }

    void ingreso()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, clave);
        QFETCH(bool, valido);

        AppTemporal app;
        agregar(QStringLiteral("Ana"), Clave::cifrar(QStringLiteral("Secreto")));
        QWidget* w = abrir();
        QVERIFY(!enLista(w));
        // The QPointer turns null once the login window has been deleted, which the valid case
        // relies on.
        const QPointer<QWidget> primera(w);
        // derivaciones counts hash derivations, so the difference across one attempt shows how
        // many were made.
        const int hashes = Clave::derivaciones();
        completar(w, nombre, clave, QString());
        // Known or unknown, a name costs one hash: the time tells nothing.
        QCOMPARE(Clave::derivaciones() - hashes, 1);
        asentar();
        QWidget* despues = pantalla(QStringLiteral("Usuarios"));
        QVERIFY(despues);
        if (valido) {
            QVERIFY(app.mensajes.isEmpty());
            // UsuarioActivo holds the name as typed: the "aNA" row expects "aNA", while the list
            // still shows the stored "Ana".
            QCOMPARE(Module1::UsuarioActivo, nombre);
            // The login window is gone; a new one may take its address.
            QVERIFY(primera.isNull());
            QVERIFY(enLista(despues));
            QCOMPARE(listados(despues), QStringList{"Ana"});
        } else {
            QCOMPARE(app.mensajes.size(), 1);
            QCOMPARE(app.mensajes[0].texto, QStringLiteral("Usuario o contraseña no Válidos"));
            QCOMPARE(app.mensajes[0].icono, QMessageBox::NoIcon);
            QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Kolmo"));
            QVERIFY(Module1::UsuarioActivo.isEmpty());
            // A failed login keeps the same window open and empties both boxes. It shows one
            // message with no icon and the title Kolmo.
            QCOMPARE(despues, w);
            QVERIFY(control<QLineEdit>(w, QStringLiteral("Text1"))->text().isEmpty());
            QVERIFY(control<QLineEdit>(w, QStringLiteral("Text2"))->text().isEmpty());
        }
    }

    // Another workstation holds the write lock past the wait: a Spanish
    // message, nothing written, the typed values stay for a retry.
    void baseBloqueada()
    {
        // The wait is shortened so that the locked write gives up quickly instead of waiting out
        // the lock.
        Database::setBusyTimeout(50);
        AppTemporal app;
        Database otra;
        QVERIFY(otra.open(db().path()));
        // BEGIN IMMEDIATE makes the second connection take the write lock and hold it until the
        // ROLLBACK below.
        otra.exec(QStringLiteral("BEGIN IMMEDIATE"));
        QWidget* w = abrir();
        clic(w, QStringLiteral("Nuevo"));
        completar(w, QStringLiteral("Ana"), QStringLiteral("clave"), QStringLiteral("clave"));
        otra.exec(QStringLiteral("ROLLBACK"));
        // The long wait is restored before any check, because a failing QCOMPARE returns at once
        // and would otherwise leave the short wait for later tests.
        Database::setBusyTimeout(10000);
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].texto,
                 QStringLiteral("Otra terminal está usando la base de datos y no se ha guardado nada. "
                                "Vuelva a intentarlo en unos momentos."));
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Critical);
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("Ana"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text2"))->text(), QStringLiteral("clave"));
        QVERIFY(filas(QStringLiteral("select * from Pass")).isEmpty());

        // Once the other workstation is done, the same values save.
        app.mensajes.clear();
        // The boxes still hold the values, so pressing Aceptar alone retries the same user.
        clic(w, QStringLiteral("Aceptar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Usuario creado con éxito"});
    }

    void enterLlevaHastaAceptar()
    {
        // Enter walks name, password, the accept button; only the Enter given
        // on the button logs in.
        AppTemporal app;
        agregar(QStringLiteral("Ana"), Clave::cifrar(QStringLiteral("Secreto")));
        QWidget* w = abrir();
        // Keyboard focus moves only inside an active window, and the Enter walk below depends on
        // it.
        w->activateWindow();
        control(w, QStringLiteral("Text1"))->setFocus();
        QTest::keyClicks(w->focusWidget(), QStringLiteral("Ana"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("Text2")));
        QTest::keyClicks(w->focusWidget(), QStringLiteral("Secreto"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("Aceptar")));
        QVERIFY(Module1::UsuarioActivo.isEmpty());
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(Module1::UsuarioActivo, QStringLiteral("Ana"));
        QVERIFY(app.mensajes.isEmpty());
    }

    void claveAntiguaSeReescribe()
    {
        AppTemporal app;
        // A plain-text stored value imitates a file from before hashing.
        agregar(QStringLiteral("Ana"), QStringLiteral("vieja"));
        // "vieja%" must fail: a wildcard matches nothing, and a failed attempt leaves the plain
        // stored text untouched.
        ingresar(QStringLiteral("Ana"), QStringLiteral("vieja%"));
        QCOMPARE(guardada(QStringLiteral("Ana")), QStringLiteral("vieja"));
        QVERIFY(Module1::UsuarioActivo.isEmpty());
        // The failed login leaves its window open; it is closed and settled before the next abrir.
        pantalla(QStringLiteral("Usuarios"))->close();
        asentar();

        ingresar(QStringLiteral("Ana"), QStringLiteral("vieja"));
        QCOMPARE(Module1::UsuarioActivo, QStringLiteral("Ana"));
        // A successful login against a plain stored value rewrites it as a hash of the same
        // password.
        const QString valor = guardada(QStringLiteral("Ana"));
        QVERIFY(Clave::esCifrada(valor));
        QVERIFY(Clave::coincide(valor, QStringLiteral("vieja")));
        // Once hashed, the stored text itself no longer opens the account.
        QVERIFY(!Clave::coincide(valor, valor));
    }

    // A file from before passwords were hashed: the start-up's upgrade hashes
    // every one, so a wrong password for such an account costs the same hash
    // as an unknown name, and each account still opens with its password.
    void clavesAntiguasSeCifranAlArrancar()
    {
        AppTemporal app;
        const QString yaCifrada = Clave::cifrar(QStringLiteral("nueva"));
        // Name, stored value, the password that opens the account.
        const QList<QStringList> usuarios = {
            {QStringLiteral("Ana"), QStringLiteral("vieja"), QStringLiteral("vieja")},
            {QStringLiteral("Luis"), QStringLiteral("pbkdf2-sha256$x"), QStringLiteral("pbkdf2-sha256$x")},
            {QStringLiteral("Eva"), QString(), QString()},
            {QStringLiteral("Juan"), yaCifrada, QStringLiteral("nueva")}};
        for (const QStringList& u : usuarios)
            agregar(u[0], u[1]);
        // The database is closed and Module1 reset, so Inicio::arrancar reopens the file at
        // RutaBaseAplicacion and runs its start-up upgrade on these rows.
        db().close();
        Module1::reiniciar();
        QVERIFY(Inicio::arrancar().seguir);
        QCOMPARE(db().path(), RutaBaseAplicacion());

        for (const QStringList& u : usuarios) {
            const QString valor = guardada(u[0]);
            QVERIFY2(Clave::esCifrada(valor), qPrintable(u[0]));
            QVERIFY2(Clave::coincide(valor, u[2]), qPrintable(u[0]));
        }
        // A value that is already a hash is left exactly as stored.
        QCOMPARE(guardada(QStringLiteral("Juan")), yaCifrada);

        // A wrong password for an upgraded account and an unknown name must each cost exactly one
        // derivation and give the same message.
        for (const QString& nombre : {QStringLiteral("Ana"), QStringLiteral("Nadie")}) {
            QWidget* w = abrir();
            const int hashes = Clave::derivaciones();
            completar(w, nombre, QStringLiteral("otra"), QString());
            QCOMPARE(Clave::derivaciones() - hashes, 1);
            asentar();
            QCOMPARE(app.textosMensajes().last(), QStringLiteral("Usuario o contraseña no Válidos"));
            // Each failed attempt leaves its window open, so it is closed and settled before the
            // next loop pass opens another.
            pantalla(QStringLiteral("Usuarios"))->close();
            asentar();
        }
        ingresar(QStringLiteral("Ana"), QStringLiteral("vieja"));
        QCOMPARE(Module1::UsuarioActivo, QStringLiteral("Ana"));
    }

    void cambioDeClave()
    {
        AppTemporal app;
        const qint64 id = agregar(QStringLiteral("Ana"), Clave::cifrar(QStringLiteral("vieja")));
        QWidget* w = ingresar(QStringLiteral("Ana"), QStringLiteral("vieja"));
        // The Perfis rows are snapshotted to show that changing a password leaves them unchanged.
        const QStringList perfis = filas(QStringLiteral("select * from Perfis"));
        clic(w, QStringLiteral("Modifica"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("SkinLabel1"))->text(), QStringLiteral("Modifica Contraseña Usuario"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("Ana"));
        // While changing a password the name is fixed and the toolbar is disabled. Focus starts on
        // Text2.
        QVERIFY(!control(w, QStringLiteral("Text1"))->isEnabled());
        QVERIFY(!control(w, QStringLiteral("Toolbar1"))->isEnabled());
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("Text2")));
        // Text1 is disabled, so completar skips the empty name and types only the two password
        // boxes.
        completar(w, QString(), QStringLiteral("nueva"), QStringLiteral("nueva"));
        QCOMPARE(app.textosMensajes(), QStringList{"Contraseña modificada con éxito"});
        QVERIFY(enLista(w));
        QVERIFY(control(w, QStringLiteral("Text1"))->isEnabled());

        // The same single Pass row keeps its id and name; only contras changes.
        QCOMPARE(filas(QStringLiteral("select idUsuario, nombreusuario from Pass")),
                 QStringList{QString::number(id) + QStringLiteral("|Ana")});
        QVERIFY(Clave::coincide(guardada(QStringLiteral("Ana")), QStringLiteral("nueva")));
        QVERIFY(!Clave::coincide(guardada(QStringLiteral("Ana")), QStringLiteral("vieja")));
        QCOMPARE(filas(QStringLiteral("select * from Perfis")), perfis);
    }

    void eliminar()
    {
        AppTemporal app;
        const qint64 ana = agregar(QStringLiteral("Ana"), Clave::cifrar(QStringLiteral("a")));
        agregar(QStringLiteral("Luis"), Clave::cifrar(QStringLiteral("l")));
        // Logged in with the name typed in another letter case.
        QWidget* w = ingresar(QStringLiteral("ANA"), QStringLiteral("a"));
        auto* lista = control<QTreeWidget>(w, QStringLiteral("ListaUser"));
        // After logging in as "ANA", the current list item is the stored user Ana, and Elimina on
        // it is refused as the active user.
        QCOMPARE(lista->currentItem()->text(2), QStringLiteral("Ana"));
        clic(w, QStringLiteral("Elimina"));
        QCOMPARE(app.textosMensajes(), QStringList{"No se puede eliminar el Usuario Activo"});
        QCOMPARE(filas(QStringLiteral("select idUsuario from Pass")).size(), 2);

        app.mensajes.clear();
        // Selecting the second item, Luis, makes Elimina ask for confirmation. The queued No keeps
        // both rows.
        lista->setCurrentItem(lista->topLevelItem(1));
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("Elimina"));
        QCOMPARE(filas(QStringLiteral("select idUsuario from Pass")).size(), 2);

        app.mensajes.clear();
        // This time the confirmation goes through: Luis leaves Pass, Perfis and the list, and Ana
        // keeps her id in both tables.
        clic(w, QStringLiteral("Elimina"));
        QCOMPARE(app.textosMensajes(), QStringList({"¿ESTA SEGURO DE ELIMINAR el Usuario?\n\nLuis",
                                                    "El Usuario se ha eliminado"}));
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención..."));
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Warning);
        QCOMPARE(app.mensajes[0].botones, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(filas(QStringLiteral("select idUsuario from Pass")), QStringList{QString::number(ana)});
        QCOMPARE(filas(QStringLiteral("select Id from Perfis")), QStringList{QString::number(ana)});
        QCOMPARE(listados(w), QStringList{"Ana"});
    }

    // Before any login every listed user can be deleted; a user without a
    // profile row goes all the same, and only the first profile row of the id.
    void eliminarSinIngreso()
    {
        AppTemporal app;
        agregar(QStringLiteral("Administrador"), Clave::cifrar(QStringLiteral("x")));
        QWidget* w = abrir();
        for (const QString& nombre : {QStringLiteral("Ana"), QStringLiteral("Luis")}) {
            clic(w, QStringLiteral("Nuevo"));
            completar(w, nombre, QStringLiteral("c"), QStringLiteral("c"));
        }
        // These are the ids of Ana and Luis, in that order, which the next two lines rely on.
        const QStringList ids = filas(QStringLiteral("select idUsuario from Pass where nombreusuario<>'Administrador'"));
        // Luis loses his profile row, and Ana gets a second one named 'segundo', to test deletion
        // with zero and with two profile rows.
        db().exec(QStringLiteral("DELETE FROM Perfis WHERE Id=?"), {ids[1]});
        db().exec(QStringLiteral("INSERT INTO Perfis (nombreusuario, Id) VALUES ('segundo', ?)"), {ids[0]});
        auto* lista = control<QTreeWidget>(w, QStringLiteral("ListaUser"));
        for (int i = 0; i < 2; ++i) {
            // The last listed item is deleted twice, which removes both created users.
            lista->setCurrentItem(lista->topLevelItem(lista->topLevelItemCount() - 1));
            clic(w, QStringLiteral("Elimina"));
        }
        QVERIFY(listados(w).isEmpty());
        QCOMPARE(filas(QStringLiteral("select nombreusuario from Pass")), QStringList{"Administrador"});
        // Only one Perfis row of Ana's id is deleted, so the 'segundo' row stays behind.
        QCOMPARE(filas(QStringLiteral("select * from Perfis where nombreusuario<>'Administrador'")),
                 QStringList{QStringLiteral("segundo|") + ids[0]});
        w->close();
        asentar();
        // A fresh screen still lists nobody, because only Administrador is left in Pass.
        QVERIFY(listados(abrir()).isEmpty());
    }

    // Each layout is as tall as its controls ask, no more, wide enough for
    // the caption of its title bar, and keeps its centre when it changes.
    void cadaDisposicionTomaSuTamano()
    {
        AppTemporal app;
        agregar(QStringLiteral("Ana"), Clave::cifrar(QStringLiteral("a")));
        auto verificar = [](QWidget* w) {
            QFont negrita = w->font();
            negrita.setBold(true);
            // The bold width of the window caption plus 100 px is the smallest width accepted for
            // each layout.
            const int leyenda = QFontMetrics(negrita).horizontalAdvance(QStringLiteral("Usuarios — Kolmo"));
            QVERIFY2(w->width() >= leyenda + 100, qPrintable(QString::number(w->width())));
            // The height must equal the size hint exactly, while the width may exceed its hint.
            QCOMPARE(w->height(), w->sizeHint().height());
            QVERIFY(w->width() >= w->sizeHint().width());
        };
        QWidget* w = abrir();
        verificar(w);
        w->close();
        asentar();
        w = ingresar(QStringLiteral("Ana"), QStringLiteral("a"));
        verificar(w);
        const QPoint centro = w->geometry().center();
        clic(w, QStringLiteral("Nuevo"));
        verificar(w);
        // Switching to the Nuevo layout may move the centre by at most 1 px.
        QVERIFY((w->geometry().center() - centro).manhattanLength() <= 1);
        clic(w, QStringLiteral("Salir"));
        asentar();
        w = abrir();
        clic(w, QStringLiteral("Modifica"));
        verificar(w);
    }

    void administradorNuncaListado()
    {
        AppTemporal app;
        agregar(QStringLiteral("Administrador"), Clave::cifrar(QStringLiteral("x")));
        // With no user but "Administrador" the first user can be created.
        QWidget* w = abrir();
        QVERIFY(enLista(w));
        // Administrador is never listed, so the list is empty and Modifica and Elimina each report
        // that there is nobody to act on.
        QVERIFY(listados(w).isEmpty());
        clic(w, QStringLiteral("Modifica"));
        clic(w, QStringLiteral("Elimina"));
        QCOMPARE(app.textosMensajes(), QStringList({"No existen Usuarios para Modificar Contraseña",
                                                    "No existen Usuarios para eliminar"}));
        clic(w, QStringLiteral("Nuevo"));
        completar(w, QStringLiteral("Ana"), QStringLiteral("a"), QStringLiteral("a"));
        QCOMPARE(listados(w), QStringList{"Ana"});
        w->close();
        asentar();

        // From now on only a login opens the list.
        w = abrir();
        // With Ana stored, opening the screen shows the login form instead of the list.
        QVERIFY(!enLista(w));
        w->close();
        asentar();
        w = ingresar(QStringLiteral("Ana"), QStringLiteral("a"));
        QCOMPARE(listados(w), QStringList{"Ana"});
        // Administrador stays in Pass after logging in as Ana, even though it never appears in the
        // list.
        QCOMPARE(filas(QStringLiteral("select nombreusuario from Pass")), QStringList({"Administrador", "Ana"}));
    }
};

KOLMO_TEST_MAIN(PruebasUsuarios)
#include "tst_usuarios.moc"
