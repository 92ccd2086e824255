package quillora.makereport;

/** A form, slip or note of a person's record with its data. */
public final class ReturnEntry {
    public static final int FORM = 0;
    public static final int SLIP = 1;
    public static final int NOTE = 3;

    public final int kind;
    public final int type;
    public final int id;
    public final int shareLink;
    public final FieldBlock data;

    ReturnEntry(int kind, int type, int id, int shareLink, FieldBlock data) {
        this.kind = kind;
        this.type = type;
        this.id = id;
        this.shareLink = shareLink;
        this.data = data;
    }
}
