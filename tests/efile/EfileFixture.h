#pragma once

// The returns of the filing tests: one person with a T1 identity, built in
// code; each test adds what it needs through a setup function.

#include "ReturnFixtureBuilder.h"

#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_T1New.h>

#include <QDate>

#include <functional>
#include <memory>

using Household = std::unique_ptr<FamilyTaxData>;
using Setup = std::function<void(ReturnFixtureBuilder&)>;
Q_DECLARE_METATYPE(Setup)

// Ann Lee, SIN 527 000 145, single, living in the province; with a mailing
// address in that province when withAddress is set.
inline Household makeEfileReturn(int province, const Setup& setup, bool withAddress)
{
    using T1 = TaxData_T1New;
    ReturnFixtureBuilder b(province);
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee"))
        .on(1)
        .text(T1::SIN, QStringLiteral("527000145"))
        .date(T1::BIRTH_DATE, QDate(1980, 5, 17))
        .integer(T1::MARITAL_STATUS, 5)
        .integer(T1::PROV_RESIDENCE, province);
    if (withAddress)
        b.text(T1::MAIL_STREET, QStringLiteral("12 Main St"))
            .text(T1::MAIL_CITY, QStringLiteral("Toronto"))
            .integer(T1::MAIL_PROVINCE, province)
            .text(T1::MAIL_POSTCODE, QStringLiteral("m5v 2t6"));
    b.person()->GetT1()->setMainTaxProvince(province);
    if (setup)
        setup(b);
    return Household(b.build());
}
