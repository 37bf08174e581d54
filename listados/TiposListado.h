#pragma once

// The six listing kinds in the order of the kind list: what the list offers,
// the title the screen shows, the title printed and the report key.
struct TipoDeListado {
    const char* entrada;
    const char* titulo;
    const char* tituloImpreso;
    const char* clave;
};

inline constexpr TipoDeListado TiposListado[] = {
    {"Por Curso (Con DNI)", "Planilla por Curso", "Planilla de Curso", "ListadosxCurso"},
    {"Planilla de Notas", "Planilla de Notas", "Planilla de Calificaciones", "ListaCalific"},
    {"Documentación Faltante", "Documentación Faltante", "Documentación Adeudada a la Fecha", "DocAdeu"},
    {"Formulario de Asistencia", "Formulario de Asistencia", "Planilla de Asistencia", "ListaAsistenc"},
    {"Planilla Notas Primaria Trim  (Todas las Areas)", "Planilla de Notas", "Planilla de Calificaciones",
     "ListaCalificArea"},
    {"Planilla Notas Primaria Anual (Por Areas)", "Planilla de Notas", "Planilla de Calificaciones", "ListaCalificPr"},
};
inline constexpr int CantidadTiposListado = int(sizeof(TiposListado) / sizeof(TiposListado[0]));

// The kind shows the checklist instead of a preview list.
inline constexpr int TipoDocumentacion = 3;

inline bool esPlanillaDeNotas(int tipo)
{
    return tipo == 2 || tipo == 5 || tipo == 6;
}
