package quillora.makereport;

/** A row of the form table: type, names and the print file of the form. */
public final class InfoFileItem {
    public final int nFormType;
    public final String strName;
    public final String strTitle;
    public final String strPrintFile;

    public InfoFileItem(int nFormType, String strName, String strTitle, String strPrintFile) {
        this.nFormType = nFormType;
        this.strName = strName;
        this.strTitle = strTitle;
        this.strPrintFile = strPrintFile;
    }
}
