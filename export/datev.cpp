// Each booking: the amount without sign and "S" (debit on the expense account) or
// "H" for a negative amount; receipt date as TTMM with the year in the header;
// the report number as receipt field 1. Amounts are rounded to the cent one by one;
// what that leaves against the report's total goes to its largest booking, so that
// the batch books exactly the totals of the printouts.
#include "export/datev.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "export/encoding.h"
#include "export/numbertext.h"

namespace {

const char* const columnNames =
    "Umsatz (ohne Soll/Haben-Kz);Soll/Haben-Kennzeichen;WKZ Umsatz;Kurs;Basisumsatz;WKZ Basisumsatz;Konto;"
    "Gegenkonto (ohne BU-Schlüssel);BU-Schlüssel;Belegdatum;Belegfeld 1;Belegfeld 2;Skonto;Buchungstext;"
    "Postensperre;Diverse Adressnummer;Geschäftspartnerbank;Sachverhalt;Zinssperre;Beleglink;"
    "Beleginfo – Art 1;Beleginfo – Inhalt 1;Beleginfo – Art 2;Beleginfo – Inhalt 2;Beleginfo – Art 3;"
    "Beleginfo – Inhalt 3;Beleginfo – Art 4;Beleginfo – Inhalt 4;Beleginfo – Art 5;Beleginfo – Inhalt 5;"
    "Beleginfo – Art 6;Beleginfo – Inhalt 6;Beleginfo – Art 7;Beleginfo – Inhalt 7;Beleginfo – Art 8;"
    "Beleginfo – Inhalt 8;KOST1 – Kostenstelle;KOST2 – Kostenstelle;Kost Menge;EU-Land u. USt-IdNr.;"
    "EU-Steuersatz;Abw. Versteuerungsart;Sachverhalt L+L;Funktionsergänzung L+L;BU 49 Hauptfunktionstyp;"
    "BU 49 Hauptfunktionsnummer;BU 49 Funktionsergänzung;"
    "Zusatzinformation – Art 1;Zusatzinformation – Inhalt 1;Zusatzinformation – Art 2;Zusatzinformation – Inhalt 2;"
    "Zusatzinformation – Art 3;Zusatzinformation – Inhalt 3;Zusatzinformation – Art 4;Zusatzinformation – Inhalt 4;"
    "Zusatzinformation – Art 5;Zusatzinformation – Inhalt 5;Zusatzinformation – Art 6;Zusatzinformation – Inhalt 6;"
    "Zusatzinformation – Art 7;Zusatzinformation – Inhalt 7;Zusatzinformation – Art 8;Zusatzinformation – Inhalt 8;"
    "Zusatzinformation – Art 9;Zusatzinformation – Inhalt 9;Zusatzinformation – Art 10;"
    "Zusatzinformation – Inhalt 10;Zusatzinformation – Art 11;Zusatzinformation – Inhalt 11;"
    "Zusatzinformation – Art 12;Zusatzinformation – Inhalt 12;Zusatzinformation – Art 13;"
    "Zusatzinformation – Inhalt 13;Zusatzinformation – Art 14;Zusatzinformation – Inhalt 14;"
    "Zusatzinformation – Art 15;Zusatzinformation – Inhalt 15;Zusatzinformation – Art 16;"
    "Zusatzinformation – Inhalt 16;Zusatzinformation – Art 17;Zusatzinformation – Inhalt 17;"
    "Zusatzinformation – Art 18;Zusatzinformation – Inhalt 18;Zusatzinformation – Art 19;"
    "Zusatzinformation – Inhalt 19;Zusatzinformation – Art 20;Zusatzinformation – Inhalt 20;"
    "Stück;Gewicht;Zahlweise;Forderungsart;Veranlagungsjahr;Zugeordnete Fälligkeit;Skontotyp;Auftragsnummer;"
    "Buchungstyp;USt-Schlüssel (Anzahlungen);EU-Mitgliedstaat (Anzahlungen);Sachverhalt L+L (Anzahlungen);"
    "EU-Steuersatz (Anzahlungen);Erlöskonto (Anzahlungen);Herkunft-Kz;Leerfeld;KOST-Datum;SEPA-Mandatsreferenz;"
    "Skontosperre;Gesellschaftername;Beteiligtennummer;Identifikationsnummer;Zeichnernummer;Postensperre bis;"
    "Bezeichnung SoBil-Sachverhalt;Kennzeichen SoBil-Buchung;Festschreibung;Leistungsdatum;Datum Zuord. Steuerperiode;"
    "Fälligkeit;Generalumkehr (GU);Steuersatz;Land;Abrechnungsreferenz;BVV-Position;"
    "EU-Mitgliedstaat u. UStID (Ursprung);EU-Steuersatz (Ursprung);Abw. Skontokonto";

constexpr std::size_t receiptWidth = 36, bookingTextWidth = 60;

// A text field in Windows-1252: quoted, quotes doubled, cut to its width in
// characters.
std::string textField(const std::string& utf8, std::size_t width) {
    std::string text = utf8ToWindows1252(utf8);
    if (text.size() > width) text.resize(width);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

struct Booking {
    long long cents = 0;
    double exact = 0;  // the amount before rounding, in cents
    std::string account, vatKey, text;
};

void addBooking(std::vector<Booking>& bookings, double amount, const std::string& account, const std::string& key,
                const std::string& text) {
    bookings.push_back({amountCents(amount), amount * 100.0, account, key, text});
}

// The cents that rounding each amount leaves against the rounded total go, one by
// one, to the bookings that rounding moved furthest the other way, so that no
// booking is more than a cent away from its amount. Bookings of 0.00 are dropped.
void settleRoundingRest(std::vector<Booking>& bookings, long long totalCents) {
    long long rest = totalCents;
    for (const Booking& booking : bookings) rest -= booking.cents;
    const int step = rest > 0 ? 1 : -1;
    std::vector<Booking*> order;
    for (Booking& booking : bookings) order.push_back(&booking);
    std::stable_sort(order.begin(), order.end(), [step](const Booking* x, const Booking* y) {
        return step * (x->exact - double(x->cents)) > step * (y->exact - double(y->cents));
    });
    for (std::size_t i = 0; rest != 0 && !order.empty(); i = (i + 1) % order.size(), rest -= step)
        order[i]->cents += step;
    std::erase_if(bookings, [](const Booking& booking) { return booking.cents == 0; });
}

std::string keyOfRate(DatevBatch& batch, const BookingAccounts& accounts, double rate) {
    bool known = true;
    const std::string key = vatKeyOf(accounts, rate, known);
    if (!known && std::find(batch.ratesWithoutKey.begin(), batch.ratesWithoutKey.end(), rate) == batch.ratesWithoutKey.end())
        batch.ratesWithoutKey.push_back(rate);
    return key;
}

std::vector<Booking> bookingsOf(DatevBatch& batch, const ReportRow& row, const BookingAccounts& a) {
    const std::string about = row.traveller.empty() ? row.destination : row.traveller;
    std::vector<Booking> bookings;
    for (const RatedAmount& part : row.perDiemByRate)
        addBooking(bookings, part.gross, a.perDiem, keyOfRate(batch, a, part.vatRate), "Tagegeld " + about);
    for (const RatedAmount& part : row.overnightByRate)
        addBooking(bookings, part.gross, a.overnight, keyOfRate(batch, a, part.vatRate), "Übernachtungspauschale " + about);
    addBooking(bookings, row.kmGross, a.kmMoney, keyOfRate(batch, a, row.kmVatRate), "km-Geld " + about);
    for (const ExpenseItem& item : row.expenses)
        addBooking(bookings, item.gross, a.expenses, keyOfRate(batch, a, item.vatRate), item.text);
    settleRoundingRest(bookings, amountCents(row.totalGross));
    return bookings;
}

// The fields that all booking lines of a report share, made once per report: from
// the currency to the contra account, and from the receipt date to receipt field 1.
struct ReportFields {
    std::string currency, contra, receipt;
};

ReportFields reportFields(const ReportRow& row, const BookingAccounts& a) {
    const std::string receipt = row.number.empty() ? std::to_string(row.position) : row.number;
    // The bookings of a report of today's rules are EUR whatever quib.ktn names.
    return {textField(row.currency == "EUR" ? row.currency : a.currency, 3), contraAccountOf(a, row.traveller),
            row.returnDate.substr(8, 2) + row.returnDate.substr(5, 2) + ";" + textField(receipt, receiptWidth)};
}

// One booking line: amount, debit or credit, currency, rate and base amount empty,
// account, contra account, VAT key, receipt date, receipt field 1, receipt field 2
// and discount empty, booking text, and the empty rest up to field 125.
void appendBookingLine(std::string& out, const Booking& booking, const ReportFields& shared) {
    out += centsText(std::llabs(booking.cents), ',');
    out += booking.cents < 0 ? ";\"H\";" : ";\"S\";";
    out += shared.currency;
    out += ";;;;";
    out += booking.account;
    out += ';';
    out += shared.contra;
    out += ';';
    out += booking.vatKey;
    out += ';';
    out += shared.receipt;
    out += ";;;";
    out += textField(booking.text, bookingTextWidth);
    out.append(datevBookingFieldCount - 14, ';');
    out += "\r\n";
}

std::string headerLine(const DatevBatch& batch, const BookingAccounts& a, const std::tm& created) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d000", created.tm_year + 1900, created.tm_mon + 1,
                  created.tm_mday, created.tm_hour, created.tm_min, created.tm_sec);
    const std::string fields[datevHeaderFieldCount] = {
        "\"EXTF\"", "700", "21", "\"Buchungsstapel\"", "13", stamp, "", "\"RE\"", "\"\"", "\"\"",
        a.adviser, a.client, batch.year + "0101", "4", batch.year + "0101", batch.year + "1231",
        textField("Reisekosten " + batch.year, 30), "\"\"", "1", "0", "0",
        textField(exportsCurrency(batch.year) ? "EUR" : a.currency, 3), "", "\"\"",
        "", "", textField(a.chart, 2), "", "", "\"\"", "\"\""};
    std::string line;
    for (int i = 0; i < datevHeaderFieldCount; ++i) line += (i == 0 ? "" : ";") + fields[i];
    return line;
}

}  // namespace

void appendDatevHeader(std::string& out, const DatevBatch& batch, const BookingAccounts& accounts,
                       const std::tm& created) {
    out += headerLine(batch, accounts, created);
    out += "\r\n";
    out += utf8ToWindows1252(columnNames);
    out += "\r\n";
}

void appendDatevBookings(std::string& out, DatevBatch& batch, const ReportRow& row, const BookingAccounts& accounts) {
    const ReportFields shared = reportFields(row, accounts);
    for (const Booking& booking : bookingsOf(batch, row, accounts)) appendBookingLine(out, booking, shared);
}
