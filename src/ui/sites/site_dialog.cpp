/*
 * Shows one site's row in a form, asks for a STAC and writes the row back. The entries reach
 * FSite, the dialog's own copy, only in DoUpdate, so the caller's row stays as it was.
 */
#include "ui/sites/site_dialog.h"

namespace quorrel {

TModalResult Tfrm_Site_AddEditDelete::Execute(TSession& session, TDialogMode mode, const TOrmSite& site)
{
    return Tfrm_Site_AddEditDelete(session, mode, site).ShowModal();
}

Tfrm_Site_AddEditDelete::Tfrm_Site_AddEditDelete(TSession& session, TDialogMode mode, const TOrmSite& site)
    : TRecordDialog(session.Prompts, mode, RecordCaption(mode, "Site", site.ID)), FSession(session), FSite(site)
{
    AddFields({{"STAC", edt_SiteStac}, {"Site Name", edt_SiteName}, {"Notes", mmo_Notes}});
    edt_SiteStac->setText(ToQString(site.SiteSTAC));
    edt_SiteName->setText(ToQString(site.SiteName));
    mmo_Notes->setPlainText(ToQString(site.Notes));
}

bool Tfrm_Site_AddEditDelete::Validate()
{
    return Check(!edt_SiteStac->text().isEmpty(), "Site STAC must have a value", edt_SiteStac);
}

bool Tfrm_Site_AddEditDelete::DoUpdate()
{
    FSite.SiteSTAC = TextOf(edt_SiteStac);
    FSite.SiteName = TextOf(edt_SiteName);
    FSite.Notes = TextOf(mmo_Notes);
    // Apply and not Send, since Send demands that the loaded site exists, while the site written
    // here may be a new one or another one.
    return Written(FSession.Apply(ChangeOf(FSite, FSession.UserName())), FailureText());
}

} // namespace quorrel
