#pragma once

class Database;

// A realistic school for the benchmarks, the same on every run: two sections
// with thirty courses each and the sixteen subject slots of every course, and
// 3,000 students with Spanish names (accents, ñ, apostrophes, surnames shared
// by siblings and by strangers), their families and a few who left.
namespace EscuelaGenerada {

struct Medidas {
    int alumnos = 3000;
    int cursosPorSeccion = 30;
};

// Fills an open main database whose tables exist already.
void llenar(Database& db, const Medidas& medidas = {});

}
