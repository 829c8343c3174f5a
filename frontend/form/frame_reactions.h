#pragma once

#include <QString>

class QWidget;

class Form1;

// The frames' own reactions, joined to the input chain through Form1::hooks().
// install_frame_reactions runs once, at the end of Form1's construction; rows
// loaded later reach the same hooks by their array's name.
void install_frame_reactions(Form1& form);

void install_location_reactions(Form1& form);  // station, design conditions, dimensions
void install_envelope_reactions(Form1& form);  // first roof, ceiling and floor areas
void install_loads_reactions(Form1& form);     // lighting, people and equipment look-ups
void install_fan_reactions(Form1& form);       // fan motor heat gain

// Procedures of the main form that other parts call as well.
// The base-area link: the first of the floor area and the first roof, ceiling and
// floor areas to be left gives its text and the number it keeps to the other three, once.
void set_equal_base_area(Form1& form, const QWidget* base_area);
// The number of people for the activity density `key` and the floor area shown now.
QString find_number_people(Form1& form, const QString& key);
