/* The item data block, linked in as it lies in the build tree. The build
   re-assembles this file whenever the block changes, and defines
   ITEM_DATA_BLOCK_FILE as the block's path in quotes. */

    .section .rodata.item_data_block, "a"
    .balign 16
    .globl itemDataBlockBytes
    .hidden itemDataBlockBytes
    .type itemDataBlockBytes, %object
itemDataBlockBytes:
    .incbin ITEM_DATA_BLOCK_FILE
itemDataBlockBytesEnd:
    .size itemDataBlockBytes, itemDataBlockBytesEnd - itemDataBlockBytes

    .balign 8
    .globl itemDataBlockSize
    .hidden itemDataBlockSize
    .type itemDataBlockSize, %object
itemDataBlockSize:
    .quad itemDataBlockBytesEnd - itemDataBlockBytes
    .size itemDataBlockSize, 8

/* The block is data only: the stack need not be executable. */
    .section .note.GNU-stack, "", %progbits
