// The edit menu "Abrechnungen bearbeiten    Listen erstellen" with its ten items.
#pragma once

// Shows the menu (drawn the first time, afterwards the screen saved when it was
// last left) and returns the item chosen (1 to 9, returnChoice for "0"). The
// screen is saved in buffer 3 before it returns.
int runEditMenu();
