#pragma once

class QComboBox;

// Fills a course list as the print and attendance screens show it: every
// course as its code, " - " and its description, in the table's order, its
// id as item data; nothing stays chosen. Throws DbError.
void LlenarComboCursos(QComboBox* combo);
