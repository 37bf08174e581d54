#pragma once

#include <functional>

class QApplication;

// Set-up shared by the program and the tests: Spanish buttons and locale,
// application name, the document fonts, the keyboard's rules in every window.
void PrepararAplicacion(QApplication& app);

// Ends the program at once. Tests replace the ending to record it.
void TerminarPrograma();
void FijarTerminador(std::function<void()> terminador);
