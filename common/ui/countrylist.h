// The country list screen: the country rates table quib.lnd (core/countries.h) shown
// to quibmnp and quibdip.
#pragma once

// The "L ä n d e r l i s t e" screen over rows 1-22, paged until space or Esc; the
// screen under it comes back afterwards.
void showCountryList();
